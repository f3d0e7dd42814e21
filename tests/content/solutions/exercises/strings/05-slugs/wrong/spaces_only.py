# wrong: swaps only the spaces for hyphens
# fails: slugify() returns
# says: join the words with single hyphens
def slugify(title):
    return title.lower().replace(" ", "-")
