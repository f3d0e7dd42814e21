# wrong: lower-cases the name
# fails: Keeps spaces and capitals
# says: returned 'track 01.mp3'
from pathlib import Path


def file_name(path_text):
    return Path(path_text).name.lower()
