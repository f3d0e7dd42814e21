# wrong: counts every month as 30 days and every year as 365
# fails: Knows the lengths of months
# says: Let the datetime module count the days
def days_between(start, end):
    a = start.split("-")
    b = end.split("-")
    first = int(a[0]) * 365 + int(a[1]) * 30 + int(a[2])
    last = int(b[0]) * 365 + int(b[1]) * 30 + int(b[2])
    return last - first


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
