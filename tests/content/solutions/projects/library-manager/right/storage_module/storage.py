"""Reading and writing the catalog file, kept apart from the library's rules."""

import json
import os


def write_rows(path, rows):
    # Write to a side file first, so a crash never leaves half a catalog behind.
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as file:
        json.dump(rows, file, indent=2)
    os.replace(temporary, path)


def read_rows(path):
    """The rows saved at path, or [] when the file is missing or not a catalog."""
    try:
        with open(path, encoding="utf-8") as file:
            rows = json.load(file)
    except (OSError, json.JSONDecodeError):
        return []
    return rows if isinstance(rows, list) else []
