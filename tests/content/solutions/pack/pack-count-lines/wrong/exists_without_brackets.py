# wrong: path.exists without brackets is always true
# fails: Missing file counts as zero
# says: FileNotFoundError
from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists:
        return 0
    return len(path.read_text(encoding="utf-8").splitlines())
