# wrong: the total's calculation inside the quotes
# fails: Prints Total:
# says: inside the quotes
print("Notebooks:", 3 * 2.5)
print("Pens:", 2 * 1.2)
print("Total: 3 * 2.5 + 2 * 1.2")
