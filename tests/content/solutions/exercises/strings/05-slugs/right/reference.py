# right: the hint's way
def slugify(title):
    kept = ""
    for character in title:
        kept += character.lower() if character.isalnum() else " "
    return "-".join(kept.split())
