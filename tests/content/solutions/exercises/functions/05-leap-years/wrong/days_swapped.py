# wrong: 365 and 366 the wrong way round
# fails: days_in_year(year) gives
# says: 2024 is a leap year
def is_leap_year(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def days_in_year(year):
    if is_leap_year(year):
        return 365
    return 366
