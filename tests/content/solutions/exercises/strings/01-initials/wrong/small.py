# wrong: keeps the letters as typed
# fails: initials(name) returns
# says: Make each initial a capital
def initials(name):
    result = ""
    for word in name.split():
        result += word[0] + "."
    return result
