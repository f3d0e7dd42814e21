# wrong: drops the hyphens with the other symbols
# fails: Hyphens inside words stay
# says: returned 'wellknown-facts.txt'
def safe_filename(title):
    kept = "".join(c for c in title if c.isalnum() or c in " _")
    return ("-".join(kept.lower().split()) or "untitled") + ".txt"
