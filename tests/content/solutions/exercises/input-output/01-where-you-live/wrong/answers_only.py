# wrong: the two answers without a sentence
# fails: Asks for the name
# says: Make a sentence
name = input("What is your name? ")
town = input("Where do you live? ")
print(name, town)
