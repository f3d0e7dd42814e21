# wrong: keeps the capitals
# fails: slugify() returns
# says: Make the letters small
def slugify(title):
    kept = ""
    for character in title:
        kept += character if character.isalnum() else " "
    return "-".join(kept.split())
