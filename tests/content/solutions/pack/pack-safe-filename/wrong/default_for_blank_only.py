# wrong: gives the default only to blank titles
# fails: A title of symbols only
# says: returned '.txt'
def safe_filename(title):
    if title.strip() == "":
        return "untitled.txt"
    kept = "".join(c for c in title.replace("-", " ") if c.isalnum() or c in " _")
    return "-".join(kept.lower().split()) + ".txt"
