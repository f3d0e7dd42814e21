# wrong: returns nothing for an ordinary year
# fails: is_leap_year(year) gives
# says: every way through the function ends with return True or return False
def is_leap_year(year):
    if year % 400 == 0:
        return True
    if year % 100 == 0:
        return False
    if year % 4 == 0:
        return True


def days_in_year(year):
    if is_leap_year(year):
        return 366
    return 365
