from datetime import date

# Write days_between(start, end) here: both are dates written year-month-day, such as "2024-03-01".


print(days_between("2024-01-01", "2024-01-31"))
print(days_between("2024-02-01", "2024-03-01"))
