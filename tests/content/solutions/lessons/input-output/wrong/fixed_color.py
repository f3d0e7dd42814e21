# wrong: the sentence names a color of its own
# fails: Uses the typed color
# says: whatever color is typed
input("Favorite color? ")
print("I like blue too!")
