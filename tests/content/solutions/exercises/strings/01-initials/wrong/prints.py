# wrong: prints the initials
# fails: initials(name) returns
# says: instead of returning them
def initials(name):
    result = ""
    for word in name.split():
        result += word[0].upper() + "."
    print(result)
