# right: saves the list every time, and exists() in place of try
import json
import os
from datetime import date, timedelta


def load_days(filename):
    if not os.path.exists(filename):
        return []
    with open(filename, encoding="utf-8") as file:
        days = json.load(file)
    return days


def mark_done(filename, day):
    days = load_days(filename)
    if day in days:
        pass
    else:
        days.append(day)
    with open(filename, "w", encoding="utf-8") as file:
        json.dump(days, file, indent=2)


def streak(days, today):
    if today not in days:
        return 0
    return 1 + streak(days, str(date.fromisoformat(today) - timedelta(days=1)))


mark_done("habit.json", "2024-05-01")
mark_done("habit.json", "2024-05-02")
mark_done("habit.json", "2024-05-02")
days = load_days("habit.json")
print(days)
print(streak(days, "2024-05-02"))
