# wrong: or where and belongs
# fails: is_leap_year(year) gives
# says: 2023 does not divide by 4
def is_leap_year(year):
    return year % 4 == 0 or year % 100 != 0 or year % 400 == 0


def days_in_year(year):
    if is_leap_year(year):
        return 366
    return 365
