# wrong: returns the timedelta, not its days
# fails: Counts the days
# says: It returns the timedelta itself
from datetime import date


def days_between(start, end):
    return date.fromisoformat(end) - date.fromisoformat(start)


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
