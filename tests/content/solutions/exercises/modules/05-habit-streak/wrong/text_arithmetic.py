# wrong: goes back by changing the day number of the text, which breaks at the start of a month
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
    count = 0
    year_month = today[:8]
    day = int(today[8:])
    while day > 0 and year_month + str(day).zfill(2) in days:
        count += 1
        day -= 1
    return count


mark_done("habit.json", "2024-05-01")
mark_done("habit.json", "2024-05-02")
mark_done("habit.json", "2024-05-02")
days = load_days("habit.json")
print(days)
print(streak(days, "2024-05-02"))
