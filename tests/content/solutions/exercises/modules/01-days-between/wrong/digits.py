# wrong: takes the dates as numbers, 20240131 - 20240101
# fails: Knows the lengths of months
# says: Let the datetime module count the days
def days_between(start, end):
    return int(end.replace("-", "")) - int(start.replace("-", ""))


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
