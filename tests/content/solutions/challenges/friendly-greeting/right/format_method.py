# right: str.format() and a variable
def greet(name):
    greeting = "Hello, {}!".format(name)
    return greeting
