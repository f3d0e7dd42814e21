# right: the whole rule in one expression
def is_leap_year(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def days_in_year(year):
    if is_leap_year(year):
        return 366
    return 365
