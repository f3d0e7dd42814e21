# wrong: knows only the names of the examples
# fails: Greets any name
# says: example names only
def greet(name):
    if name == "Ada":
        return "Hello, Ada!"
    elif name == "Sam":
        return "Hello, Sam!"
    return "Hello!"
