# right: title() makes the first letters capital
def initials(name):
    capitals = ""
    for word in name.title().split():
        capitals += word[:1] + "."
    return capitals
