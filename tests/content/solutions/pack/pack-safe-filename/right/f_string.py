# right: lower-cases first, an f-string at the end
def safe_filename(title):
    allowed = "abcdefghijklmnopqrstuvwxyz0123456789 _"
    text = title.lower().replace("-", " ")
    kept = "".join(ch for ch in text if ch in allowed)
    words = kept.split()
    stem = "-".join(words) if words else "untitled"
    return f"{stem}.txt"
