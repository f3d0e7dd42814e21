# wrong: dots only between the initials
# fails: initials(name) returns
# says: the last one too
def initials(name):
    return ".".join(word[0].upper() for word in name.split())
