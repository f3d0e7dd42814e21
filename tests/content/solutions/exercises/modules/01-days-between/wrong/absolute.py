# wrong: always positive
# fails: Gives a negative number
# says: It always gives a positive number
from datetime import date


def days_between(start, end):
    return abs((date.fromisoformat(end) - date.fromisoformat(start)).days)


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
