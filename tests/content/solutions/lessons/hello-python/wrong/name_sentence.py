# wrong: the example's second line changed to the name, no reason
# fails: Prints one reason
# says: no reason
print("Hello, Python!")
print("I am Ada Lovelace.")
