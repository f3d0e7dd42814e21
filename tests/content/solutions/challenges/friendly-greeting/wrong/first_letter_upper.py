# wrong: makes the first letter a capital
# fails: Keeps the name exactly
# says: expected 'Hello, li!'
def greet(name):
    return "Hello, " + name[0].upper() + name[1:] + "!"
