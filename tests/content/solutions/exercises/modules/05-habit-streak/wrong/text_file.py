# wrong: load_days() returns the file's text, not the list
# fails: load_days() gives the list
# says: Read the file with json.load()
import json
from datetime import date, timedelta


def load_days(filename):
    try:
        with open(filename, encoding="utf-8") as file:
            return file.read()
    except FileNotFoundError:
        return []


def mark_done(filename, day):
    try:
        with open(filename, encoding="utf-8") as file:
            days = json.load(file)
    except FileNotFoundError:
        days = []
    if day not in days:
        days.append(day)
        with open(filename, "w", encoding="utf-8") as file:
            json.dump(days, file)


def streak(days, today):
    count = 0
    day = date.fromisoformat(today)
    while str(day) in days:
        count += 1
        day = day - timedelta(days=1)
    return count


mark_done("habit.json", "2024-05-01")
mark_done("habit.json", "2024-05-02")
mark_done("habit.json", "2024-05-02")
days = load_days("habit.json")
print(days)
print(streak(days, "2024-05-02"))
