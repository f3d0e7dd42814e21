# wrong: the name and the reason written as comments
# fails: Prints lines of your own
# says: is a comment
# My name is Ada
# I want to learn Python
print("Hello, Python!")
