# wrong: prints the greeting instead of returning it
# fails: Greets Ada
# says: returned None
def greet(name):
    print(f"Hello, {name}!")
