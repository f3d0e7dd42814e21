# wrong: one more than the line breaks unless the text ends with one, so an empty file has a line
# fails: An empty file has no lines
# says: returned 1
from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    text = path.read_text(encoding="utf-8")
    return text.count("\n") + (not text.endswith("\n"))
