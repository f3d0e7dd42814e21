# wrong: forgets the f of the f-string
# fails: Greets Ada
# says: 'Hello, {name}!'
def greet(name):
    return "Hello, {name}!"
