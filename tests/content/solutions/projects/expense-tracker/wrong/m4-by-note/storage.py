# Saving the expenses to a JSON file and loading them back.

import json


# milestone 3
def save_expenses(expenses, path):
    with open(path, "w", encoding="utf-8") as file:
        json.dump(expenses, file, indent=2)


# milestone 4
def load_expenses(path):
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except FileNotFoundError:
        return []
    except json.JSONDecodeError:
        return []
