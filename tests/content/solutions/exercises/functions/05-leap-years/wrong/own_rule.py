# wrong: days_in_year() works the rule out again instead of asking is_leap_year()
# fails: days_in_year() asks is_leap_year()
# says: does not use is_leap_year()
def is_leap_year(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def days_in_year(year):
    if year % 4 == 0 and (year % 100 != 0 or year % 400 == 0):
        return 366
    return 365
