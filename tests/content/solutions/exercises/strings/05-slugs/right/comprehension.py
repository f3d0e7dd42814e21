# right: a comprehension inside join()
def slugify(title):
    spaced = "".join(c if c.isalnum() else " " for c in title.lower())
    return "-".join(spaced.split())
