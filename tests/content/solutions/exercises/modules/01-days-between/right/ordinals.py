# right: counts with the days since year 1
from datetime import date


def days_between(a, b):
    return date.fromisoformat(b).toordinal() - date.fromisoformat(a).toordinal()


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
