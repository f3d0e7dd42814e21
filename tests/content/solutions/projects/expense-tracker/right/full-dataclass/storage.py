# Saving the expenses to a JSON file and loading them back.

import json
from dataclasses import asdict, is_dataclass
from pathlib import Path


def save_expenses(expenses, path):
    rows = [asdict(e) if is_dataclass(e) else e for e in expenses]
    Path(path).write_text(json.dumps(rows, indent=4), encoding="utf-8")


def load_expenses(path):
    file = Path(path)
    if not file.exists():
        return []
    try:
        return json.loads(file.read_text(encoding="utf-8"))
    except json.JSONDecodeError:
        return []
