# right: readlines() and is_file(), with a try below
from pathlib import Path


def count_lines(name):
    file = Path(name)
    if file.is_file():
        with file.open(encoding="utf-8") as opened:
            return len(opened.readlines())
    return 0


print(count_lines("missing.txt"))
