# wrong: days_in_year() returns a sentence
# fails: days_in_year(year) gives
# says: not text
def is_leap_year(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def days_in_year(year):
    if is_leap_year(year):
        return "366 days"
    return "365 days"
