# wrong: turns every other character, underscores too, into a space
# fails: Numbers and underscores stay
# says: returned 'plan-b-2025.txt'
def safe_filename(title):
    kept = "".join(c if c.isalnum() else " " for c in title)
    return ("-".join(kept.lower().split()) or "untitled") + ".txt"
