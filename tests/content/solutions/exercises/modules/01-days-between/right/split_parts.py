# right: splits the texts into numbers and makes the dates itself
from datetime import date


def to_date(text):
    parts = text.split("-")
    return date(int(parts[0]), int(parts[1]), int(parts[2]))


def days_between(start, end):
    return (to_date(end) - to_date(start)).days


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
