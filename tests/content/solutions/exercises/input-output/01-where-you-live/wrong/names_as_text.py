# wrong: the variables' names inside the quotes
# fails: Asks for the name
# says: prints a variable's name as text
name = input("What is your name? ")
town = input("Where do you live? ")
print("name lives in town")
