# wrong: joins the words with nothing
# fails: slugify() returns
# says: Join the words with hyphens
def slugify(title):
    kept = ""
    for character in title.lower():
        kept += character if character.isalnum() else " "
    return "".join(kept.split())
