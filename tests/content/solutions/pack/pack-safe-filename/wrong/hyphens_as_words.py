# wrong: keeps hyphens as words, so a hyphen between spaces makes three
# fails: A hyphen between spaces leaves a single hyphen
# says: 'notes---ideas.txt'
def safe_filename(title):
    kept = ""
    for character in title:
        if character.isalnum() or character in " -_":
            kept += character
    name = "-".join(kept.lower().split())
    if name == "":
        name = "untitled"
    return name + ".txt"
