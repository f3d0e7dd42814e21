# Saving the expenses to a JSON file and loading them back.

import json


def save_expenses(expenses, path):
    with open(path, "w", encoding="utf-8") as file:
        json.dump([expense._asdict() for expense in expenses], file)


def load_expenses(path):
    try:
        with open(path, encoding="utf-8") as file:
            rows = json.load(file)
    except FileNotFoundError:
        return []
    except json.JSONDecodeError:
        return []
    return rows
