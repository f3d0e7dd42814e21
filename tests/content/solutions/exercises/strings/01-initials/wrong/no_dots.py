# wrong: no dots
# fails: initials(name) returns
# says: Put a dot after each initial
def initials(name):
    result = ""
    for word in name.split():
        result += word[0].upper()
    return result
