# wrong: keeps letters only, so numbers and underscores go
# fails: Numbers and underscores stay
# says: returned 'planb.txt'
def safe_filename(title):
    kept = "".join(c for c in title if c.isalpha() or c == " " or c == "-")
    return ("-".join(kept.replace("-", " ").lower().split()) or "untitled") + ".txt"
