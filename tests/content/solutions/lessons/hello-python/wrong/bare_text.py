# wrong: text in quotes without print()
# fails: Prints lines of your own
# says: inside print()
"My name is Ada"
"I like Python because it is fun"
