# wrong: asks for a name with input()
# fails: Greets each name given
# says: take them from the command line
name = input("Name: ")
print(f"Hello, {name}!")
