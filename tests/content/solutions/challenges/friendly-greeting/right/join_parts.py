# right: the parts joined with join()
def greet(name):
    parts = ["Hello, ", name, "!"]
    return "".join(parts)
