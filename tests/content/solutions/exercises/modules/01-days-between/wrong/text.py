# wrong: returns a sentence
# fails: Counts the days
# says: not text
from datetime import date


def days_between(start, end):
    days = (date.fromisoformat(end) - date.fromisoformat(start)).days
    return str(days) + " days"


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
