# wrong: prints the slug
# fails: slugify() returns
# says: instead of returning it
def slugify(title):
    kept = ""
    for character in title.lower():
        kept += character if character.isalnum() else " "
    print("-".join(kept.split()))
