# wrong: the variables' names in quotes instead of their values
# fails: Prints one reason
# says: leave out the quotes
name = "Ada"
reason = "I love puzzles"
print("My name is name")
print("reason")
