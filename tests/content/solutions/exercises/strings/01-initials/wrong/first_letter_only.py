# wrong: only the name's first letter
# fails: initials(name) returns
# says: Take the first letter of every word
def initials(name):
    return name.strip()[0].upper() + "."
