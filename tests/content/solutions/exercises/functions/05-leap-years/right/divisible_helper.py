# right: a helper function of its own, and other parameter names
def divides(number, by):
    return number % by == 0


def is_leap_year(y):
    if divides(y, 100):
        return divides(y, 400)
    return divides(y, 4)


def days_in_year(y):
    if not is_leap_year(y):
        return 365
    return 366
