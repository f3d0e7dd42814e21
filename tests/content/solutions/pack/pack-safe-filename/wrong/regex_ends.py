# wrong: turns runs of blanks and hyphens into one hyphen, but leaves them at the ends
# fails: Hyphens at the ends go
# says: returned '-draft-.txt'
import re


def safe_filename(title):
    kept = re.sub(r"[^\w\s-]", "", title).lower().strip()
    name = re.sub(r"[\s-]+", "-", kept)
    return (name or "untitled") + ".txt"
