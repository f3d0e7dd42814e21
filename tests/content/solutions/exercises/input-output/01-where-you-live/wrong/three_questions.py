# wrong: asks a third question
# fails: Asks for the name
# says: more than two questions
name = input("What is your name? ")
town = input("Where do you live? ")
age = input("How old are you? ")
print(name, "lives in", town)
