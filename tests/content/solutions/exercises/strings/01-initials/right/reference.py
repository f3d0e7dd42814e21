# right: the hint's way
def initials(name):
    result = ""
    for word in name.split():
        result += word[0].upper() + "."
    return result
