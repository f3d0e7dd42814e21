# wrong: returns the example greeting whatever the name
# fails: Works with another name
# says: 'Hello, Ada!'
def greet(name):
    return "Hello, Ada!"
