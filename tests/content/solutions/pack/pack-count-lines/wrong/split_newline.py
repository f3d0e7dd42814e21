# wrong: split("\n") leaves an empty piece after the last line break
# fails: Counts three lines
# says: returned 4
from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return len(path.read_text(encoding="utf-8").split("\n"))
