# wrong: the pens' price left out of the total
# fails: Prints Total:
# says: price is missing
print("Notebooks:", 3 * 2.5)
print("Pens:", 2 * 1.2)
print("Total:", 3 * 2.5 + 2)
