# right: nested ifs from the most common case, and an else in days_in_year
def is_leap_year(year):
    if year % 4 == 0:
        if year % 100 == 0:
            if year % 400 == 0:
                return True
            else:
                return False
        else:
            return True
    else:
        return False


def days_in_year(year):
    if is_leap_year(year) == True:
        days = 366
    else:
        days = 365
    return days


for year in [1900, 2000, 2023, 2024]:
    print(year, is_leap_year(year), days_in_year(year))
