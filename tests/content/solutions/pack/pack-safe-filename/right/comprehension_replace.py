# right: a comprehension, then replace() for the hyphens
def safe_filename(title):
    kept = "".join(c for c in title.lower() if c.isalnum() or c in " -_")
    return ("-".join(kept.replace("-", " ").split()) or "untitled") + ".txt"
