# right: the answer kept in a variable, and days worked out as 365 plus one
def is_leap_year(year):
    leap = False
    if year % 4 == 0:
        leap = True
    if year % 100 == 0 and year % 400 != 0:
        leap = False
    return leap


def days_in_year(year):
    extra = 0
    if is_leap_year(year):
        extra = 1
    return 365 + extra
