# wrong: the answer is not kept in a variable
# fails: Uses the typed color
# says: shows the function, not the answer
input("Favorite color? ")
print("I like", input, "too")
