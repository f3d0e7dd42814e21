# wrong: turns the 100 rule around: years that divide by 100 are always leap years
# fails: is_leap_year(year) gives
# says: 1900 divides by 100 but not by 400
def is_leap_year(year):
    if year % 100 == 0:
        return True
    return year % 4 == 0


def days_in_year(year):
    if is_leap_year(year):
        return 366
    return 365
