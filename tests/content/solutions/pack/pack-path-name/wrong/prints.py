# wrong: prints the name instead of returning it
# fails: Name inside a folder
# says: returned None
from pathlib import Path


def file_name(path_text):
    print(Path(path_text).name)
