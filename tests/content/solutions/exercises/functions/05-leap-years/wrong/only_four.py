# wrong: only divides by 4
# fails: is_leap_year(year) gives
# says: not leap years, unless they are also divisible by 400
def is_leap_year(year):
    return year % 4 == 0


def days_in_year(year):
    if is_leap_year(year):
        return 366
    return 365
