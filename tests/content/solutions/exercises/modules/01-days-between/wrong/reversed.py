# wrong: takes the end from the start
# fails: Counts the days
# says: It takes the end from the start
from datetime import date


def days_between(start, end):
    return (date.fromisoformat(start) - date.fromisoformat(end)).days


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
