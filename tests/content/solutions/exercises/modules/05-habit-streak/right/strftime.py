# right: datetime.strptime() and strftime(), a for loop with break
import json
from datetime import datetime, timedelta


def load_days(filename):
    try:
        file = open(filename, encoding="utf-8")
    except FileNotFoundError:
        return []
    with file:
        return json.load(file)


def mark_done(filename, day):
    saved = load_days(filename)
    if day not in saved:
        saved.append(day)
    with open(filename, "w", encoding="utf-8") as out:
        json.dump(saved, out)


def streak(days, today):
    moment = datetime.strptime(today, "%Y-%m-%d")
    total = 0
    for back in range(len(days) + 1):
        if (moment - timedelta(days=back)).strftime("%Y-%m-%d") in days:
            total += 1
        else:
            break
    return total


mark_done("habit.json", "2024-05-01")
mark_done("habit.json", "2024-05-02")
mark_done("habit.json", "2024-05-02")
days = load_days("habit.json")
print(days)
print(streak(days, "2024-05-02"))
