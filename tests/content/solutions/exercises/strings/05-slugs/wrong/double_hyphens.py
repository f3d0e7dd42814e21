# wrong: a hyphen for every other character
# fails: slugify() returns
# says: join the words with single hyphens
def slugify(title):
    slug = ""
    for character in title.lower().strip():
        slug += character if character.isalnum() else "-"
    return slug
