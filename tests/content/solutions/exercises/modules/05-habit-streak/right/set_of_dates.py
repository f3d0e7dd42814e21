# right: a set of dates, and isoformat()
import json
from datetime import date, timedelta


def load_days(filename):
    try:
        with open(filename, encoding="utf-8") as file:
            return json.load(file)
    except FileNotFoundError:
        return []


def mark_done(filename, day):
    days = load_days(filename)
    if day not in days:
        days.append(day)
        with open(filename, "w", encoding="utf-8") as file:
            json.dump(days, file)


def streak(days, today):
    done = set()
    for day in days:
        done.add(date.fromisoformat(day))
    current = date.fromisoformat(today)
    length = 0
    while current in done:
        length = length + 1
        current -= timedelta(days=1)
    return length


mark_done("habit.json", "2024-05-01")
mark_done("habit.json", "2024-05-02")
mark_done("habit.json", "2024-05-02")
days = load_days("habit.json")
print(days)
print(streak(days, "2024-05-02"))
