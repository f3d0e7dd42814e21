# wrong: the answers are not kept in variables
# fails: Asks for the name
# says: prints a variable's name as text
input("What is your name? ")
input("Where do you live? ")
print("Hello name, how is town?")
