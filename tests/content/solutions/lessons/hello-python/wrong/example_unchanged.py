# wrong: the example left as it was
# fails: Prints lines of your own
# says: only the example's lines
# My first Python program
print("Hello, Python!")
print("I am ready to learn.")
