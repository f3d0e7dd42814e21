# wrong: adds the counts and the prices
# fails: Prints Total:
# says: adds the counts and the prices
print("Notebooks:", 3 * 2.5)
print("Pens:", 2 * 1.2)
print("Total:", 3 + 2.5 + 2 + 1.2)
