# wrong: leaves out the blank lines
# fails: Counts blank lines too
# says: returned 2
from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    lines = path.read_text(encoding="utf-8").splitlines()
    return len([line for line in lines if line.strip()])
