# wrong: prints True or False instead of returning it
# fails: is_leap_year(year) gives
# says: instead of returning it
def is_leap_year(year):
    print(year % 400 == 0 or (year % 4 == 0 and year % 100 != 0))


def days_in_year(year):
    if is_leap_year(year):
        return 366
    return 365
