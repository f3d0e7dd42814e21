# right: prints the greeting as well as returning it
def greet(name):
    message = f"Hello, {name}!"
    print(message)
    return message


greet("Sam")
