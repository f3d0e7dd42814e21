# wrong: split(" ") leaves empty words between spaces
# fails: slugify() returns
# says: join the words with single hyphens
def slugify(title):
    kept = ""
    for character in title.lower():
        kept += character if character.isalnum() else " "
    return "-".join(kept.strip().split(" "))
