# right: strptime() with a format
from datetime import datetime


def days_between(start, end):
    begin = datetime.strptime(start, "%Y-%m-%d")
    finish = datetime.strptime(end, "%Y-%m-%d")
    return (finish - begin).days


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
