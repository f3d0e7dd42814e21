# right: the greeting glued together with +
def greet(name):
    return "Hello, " + name + "!"
