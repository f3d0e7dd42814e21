# wrong: drops the digits
# fails: slugify() returns
# says: expected 'hello-world-2024'
def slugify(title):
    kept = ""
    for character in title.lower():
        kept += character if character.isalpha() else " "
    return "-".join(kept.split())
