# Saving the expenses to a JSON file and loading them back.

import json


def save_expenses(expenses, path):
    rows = []
    for expense in expenses:
        if isinstance(expense, dict):
            rows.append(expense)
        else:
            rows.append(vars(expense))
    with open(path, "w", encoding="utf-8") as file:
        json.dump(rows, file, indent=2)


def load_expenses(path):
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except (FileNotFoundError, json.JSONDecodeError):
        return []
