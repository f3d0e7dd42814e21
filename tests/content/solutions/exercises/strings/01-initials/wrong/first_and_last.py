# wrong: only the first and the last word
# fails: initials(name) returns
# says: expected 'G.B.H.'
def initials(name):
    words = name.split()
    return words[0][0].upper() + "." + words[-1][0].upper() + "."
