# right: the hints' loop: keep, hyphens as spaces, then join the words
def safe_filename(title):
    kept = ""
    for character in title:
        if character.isalnum() or character in " _":
            kept += character
        elif character == "-":
            kept += " "
    words = kept.lower().split()
    name = "-".join(words)
    if name == "":
        name = "untitled"
    return name + ".txt"
