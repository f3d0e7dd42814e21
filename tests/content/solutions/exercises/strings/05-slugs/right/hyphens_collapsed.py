# right: hyphens for every other character, then the double ones removed
def slugify(title):
    slug = ""
    for character in title.lower():
        if character.isalnum():
            slug = slug + character
        else:
            slug = slug + "-"
    while "--" in slug:
        slug = slug.replace("--", "-")
    return slug.strip("-")
