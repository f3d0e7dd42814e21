import json


def save_expenses(expenses, path):
    rows = [vars(expense) if not isinstance(expense, dict) else expense for expense in expenses]
    with open(path, "w", encoding="utf-8") as file:
        json.dump(rows, file, indent=2)


def load_expenses(path):
    try:
        with open(path, encoding="utf-8") as file:
            rows = json.load(file)
    except (FileNotFoundError, json.JSONDecodeError):
        return []
    if not isinstance(rows, list):
        return []
    return [row for row in rows if isinstance(row, dict) and {"amount", "category", "note"} <= set(row)]
