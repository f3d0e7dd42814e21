# wrong: a space after each dot
# fails: initials(name) returns
# says: Leave out the spaces
def initials(name):
    return " ".join(word[0].upper() + "." for word in name.split())
