# right: Path.name, as the hints show
from pathlib import Path


def file_name(path_text):
    return Path(path_text).name
