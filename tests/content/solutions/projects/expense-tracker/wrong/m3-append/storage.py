# Saving the expenses to a JSON file and loading them back.

import json
import os


def save_expenses(expenses, path):
    # Milestone 3: write the expenses to the file at path as JSON
    file = open(path, "a")
    json.dump(expenses, file)
    file.close()


def load_expenses(path):
    # Milestone 3: read the expenses back from the JSON file at path; give an
    # empty list when there is no such file yet (the first time the program runs)
    # Milestone 4: give an empty list when the file is not valid JSON
    if not os.path.exists(path):
        return []
    file = open(path)
    expenses = json.load(file)
    file.close()
    return expenses
