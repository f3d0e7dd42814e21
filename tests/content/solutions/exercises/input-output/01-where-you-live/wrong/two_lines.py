# wrong: the name and the town on two lines
# fails: Asks for the name
# says: on different lines
name = input("What is your name? ")
town = input("Where do you live? ")
print("Your name is", name)
print("You live in", town)
