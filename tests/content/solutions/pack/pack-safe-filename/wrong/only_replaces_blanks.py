# wrong: only turns blanks into hyphens
# fails: Symbols between words leave one hyphen
# says: returned 'notes-&-ideas.txt'
def safe_filename(title):
    name = title.strip().lower().replace(" ", "-")
    if name == "":
        name = "untitled"
    return name + ".txt"
