import json
from datetime import date, timedelta

# Write load_days(filename), mark_done(filename, day) and streak(days, today) here.


mark_done("habit.json", "2024-05-01")
mark_done("habit.json", "2024-05-02")
mark_done("habit.json", "2024-05-02")
days = load_days("habit.json")
print(days)
print(streak(days, "2024-05-02"))
