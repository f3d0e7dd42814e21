# wrong: forgets to add .txt
# fails: Spaces become hyphens
# says: returned 'shopping-list'
def safe_filename(title):
    kept = "".join(c for c in title.replace("-", " ") if c.isalnum() or c in " _")
    return "-".join(kept.lower().split()) or "untitled"
