# right: the hint's way
def is_leap_year(year):
    if year % 400 == 0:
        return True
    elif year % 100 == 0:
        return False
    return year % 4 == 0


def days_in_year(year):
    if is_leap_year(year):
        return 366
    return 365


print(is_leap_year(2024), is_leap_year(1900))
print(days_in_year(2000))
