# wrong: counts the line breaks
# fails: Last line without a line break
# says: returned 1
from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return path.read_text(encoding="utf-8").count("\n")
