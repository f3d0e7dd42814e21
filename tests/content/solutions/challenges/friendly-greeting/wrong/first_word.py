# wrong: keeps only the first word of the name
# fails: Keeps a name of two words whole
# says: only part of the name
def greet(name):
    first = name.split()[0]
    return f"Hello, {first}!"
