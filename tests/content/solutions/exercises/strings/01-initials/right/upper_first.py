# right: the whole name made capital first, a list of letters joined with dots
def initials(full_name):
    letters = []
    for word in full_name.upper().split():
        letters.append(word[0])
    return ".".join(letters) + "."
