# wrong: prints the days instead of returning them
# fails: Counts the days
# says: instead of returning it
from datetime import date


def days_between(start, end):
    print((date.fromisoformat(end) - date.fromisoformat(start)).days)


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
