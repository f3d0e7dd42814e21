# right: one step a line, import datetime
import datetime


def days_between(start, end):
    first = datetime.date.fromisoformat(start)
    last = datetime.date.fromisoformat(end)
    gap = last - first
    return gap.days


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
