# right: an f-string, as the hints show
def greet(name):
    return f"Hello, {name}!"
