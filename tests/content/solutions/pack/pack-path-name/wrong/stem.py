# wrong: Path.stem drops the suffix
# fails: Name inside a folder
# says: returned 'ideas'
from pathlib import Path


def file_name(path_text):
    return Path(path_text).stem
