# wrong: keeps the punctuation
# fails: slugify() returns
# says: Only letters, digits and hyphens
def slugify(title):
    return "-".join(title.lower().split())
