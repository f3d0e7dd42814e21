# right: regular expressions
import re


def safe_filename(title):
    kept = re.sub(r"[^\w\s-]", "", title).lower()
    name = re.sub(r"[\s-]+", "-", kept).strip("-")
    return (name or "untitled") + ".txt"
