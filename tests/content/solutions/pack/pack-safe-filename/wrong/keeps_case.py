# wrong: forgets to lower-case the words
# fails: Spaces become hyphens
# says: returned 'Shopping-List.txt'
def safe_filename(title):
    kept = "".join(c for c in title.replace("-", " ") if c.isalnum() or c in " _")
    return ("-".join(kept.split()) or "untitled") + ".txt"
