import json


def save_expenses(expenses, path):
    with open(path, "w") as f:
        json.dump({"expenses": expenses}, f)


def load_expenses(path):
    try:
        with open(path) as f:
            return json.load(f)["expenses"]
    except (OSError, ValueError):
        return []
