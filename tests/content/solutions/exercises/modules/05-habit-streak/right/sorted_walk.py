# right: walks the days sorted from the newest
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
    newest_first = sorted(set(days), reverse=True)
    expected = date.fromisoformat(today)
    count = 0
    for text in newest_first:
        day = date.fromisoformat(text)
        if day > expected:
            pass
        elif day == expected:
            count += 1
            expected = expected - timedelta(days=1)
        else:
            break
    return count


mark_done("habit.json", "2024-05-01")
mark_done("habit.json", "2024-05-02")
mark_done("habit.json", "2024-05-02")
days = load_days("habit.json")
print(days)
print(streak(days, "2024-05-02"))
