# wrong: divides by 7, giving weeks
# fails: Counts the days
# says: It gives the number of weeks
from datetime import date


def days_between(start, end):
    return (date.fromisoformat(end) - date.fromisoformat(start)).days // 7


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
