# wrong: counts neighbours in the list as it is, so the order matters
# fails: streak() works for a list in any order
# says: Go back from today one day at a time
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
    if today not in days:
        return 0
    count = 1
    position = days.index(today)
    while position > 0 and date.fromisoformat(days[position]) - date.fromisoformat(days[position - 1]) == timedelta(days=1):
        count += 1
        position -= 1
    return count


mark_done("habit.json", "2024-05-01")
mark_done("habit.json", "2024-05-02")
mark_done("habit.json", "2024-05-02")
days = load_days("habit.json")
print(days)
print(streak(days, "2024-05-02"))
