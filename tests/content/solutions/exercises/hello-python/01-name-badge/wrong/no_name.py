# wrong: no name at all
# fails: Prints HELLO
# says: The third line, the name, is missing
print("HELLO")
print("my name is")
