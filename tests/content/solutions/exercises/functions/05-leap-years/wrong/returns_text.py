# wrong: returns the texts "True" and "False"
# fails: is_leap_year(year) gives
# says: without quotes
def is_leap_year(year):
    if year % 400 == 0 or (year % 4 == 0 and year % 100 != 0):
        return "True"
    return "False"


def days_in_year(year):
    if is_leap_year(year) == "True":
        return 366
    return 365
