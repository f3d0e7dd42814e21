# wrong: glues the first part of the name to the last suffix
# fails: Keeps every dot
# says: returned 'site.gz'
from pathlib import Path


def file_name(path_text):
    path = Path(path_text)
    return path.name.split(".")[0] + path.suffix
