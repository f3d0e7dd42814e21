# wrong: forgets the 400 rule
# fails: is_leap_year(year) gives
# says: 2000 divides by 400
def is_leap_year(year):
    return year % 4 == 0 and year % 100 != 0


def days_in_year(year):
    if is_leap_year(year):
        return 366
    return 365
