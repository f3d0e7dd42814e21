# wrong: brackets that add before multiplying
# fails: Prints Total:
# says: The brackets add
print("Notebooks:", 3 * 2.5)
print("Pens:", 2 * 1.2)
print("Total:", (3 + 2) * (2.5 + 1.2))
