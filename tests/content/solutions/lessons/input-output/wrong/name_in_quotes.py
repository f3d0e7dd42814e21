# wrong: the variable's name inside the quotes
# fails: Uses the typed color
# says: in quotes prints just that word
color = input("Favorite color? ")
print("I like color too!")
