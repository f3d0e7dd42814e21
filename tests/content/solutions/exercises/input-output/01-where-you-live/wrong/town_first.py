# wrong: asks for the town first
# fails: Asks for the name
# says: Ask for the name first
town = input("Where do you live? ")
name = input("What is your name? ")
print(name, "lives in", town)
