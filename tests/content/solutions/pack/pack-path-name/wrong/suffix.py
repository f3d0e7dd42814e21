# wrong: returns the suffix
# fails: Name inside a folder
# says: returned '.txt'
from pathlib import Path


def file_name(path_text):
    return Path(path_text).suffix
