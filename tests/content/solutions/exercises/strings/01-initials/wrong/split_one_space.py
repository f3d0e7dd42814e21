# wrong: split(" ") makes empty words where spaces meet
# fails: initials(name) returns
# says: IndexError
def initials(name):
    result = ""
    for word in name.split(" "):
        result += word[0].upper() + "."
    return result
