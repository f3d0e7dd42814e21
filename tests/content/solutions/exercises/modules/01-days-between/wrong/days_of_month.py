# wrong: takes the day numbers apart only
# fails: Knows the lengths of months
# says: Let the datetime module count the days
from datetime import date


def days_between(start, end):
    return date.fromisoformat(end).day - date.fromisoformat(start).day


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
