# wrong: an empty print() where the name should be
# fails: Prints HELLO
# says: The third line, the name, is missing
print("HELLO")
print("my name is")
print()
