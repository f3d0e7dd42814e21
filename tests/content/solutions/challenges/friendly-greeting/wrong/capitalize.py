# wrong: capitalises the name
# fails: Keeps the name exactly
# says: capitals of the name were changed
def greet(name):
    return f"Hello, {name.capitalize()}!"
