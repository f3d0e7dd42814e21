# wrong: no spaces around the answers
# fails: Asks for the name
# says: glued to the words around them
name = input("What is your name? ")
town = input("Where do you live? ")
print(name + "lives in" + town)
