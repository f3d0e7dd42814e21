# Saving the expenses to a JSON file and loading them back.

import json
import os


def save_expenses(expenses, path):
    file = open(path, "w")
    text = json.dumps(expenses)
    file.write(text)
    file.close()


def load_expenses(path):
    if not os.path.exists(path):
        return []
    file = open(path)
    text = file.read()
    file.close()
    try:
        expenses = json.loads(text)
    except ValueError:
        print("The saved file is broken, so we start with no expenses.")
        expenses = []
    return expenses
