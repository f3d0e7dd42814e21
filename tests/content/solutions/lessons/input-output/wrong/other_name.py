# wrong: stores colour but prints color
# fails: the program
# says: NameError
colour = input("Favourite colour? ")
print("I like " + color + " too!")
