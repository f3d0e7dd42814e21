# wrong: a reason but no name
# fails: Prints your name
# says: There is no name
print("I want to learn Python because it is fun.")
print("I am ready to learn.")
