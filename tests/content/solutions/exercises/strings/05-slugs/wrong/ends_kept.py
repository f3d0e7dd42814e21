# wrong: collapses the hyphens but leaves them at the ends
# fails: slugify() returns
# says: No hyphen at the start or the end
def slugify(title):
    slug = ""
    for character in title.lower():
        slug += character if character.isalnum() else "-"
    while "--" in slug:
        slug = slug.replace("--", "-")
    return slug
