# wrong: returns a list of initials
# fails: initials(name) returns
# says: not a list of letters
def initials(name):
    result = []
    for word in name.split():
        result.append(word[0].upper() + ".")
    return result
