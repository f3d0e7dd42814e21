# wrong: leaves out the comma
# fails: Greets Ada
# says: expected 'Hello, Ada!'
def greet(name):
    return "Hello " + name + "!"
