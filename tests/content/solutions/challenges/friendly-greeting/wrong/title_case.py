# wrong: puts the name in title case
# fails: Keeps the name exactly
# says: greet("li") returned 'Hello, Li!'
def greet(name):
    return "Hello, " + name.title() + "!"
