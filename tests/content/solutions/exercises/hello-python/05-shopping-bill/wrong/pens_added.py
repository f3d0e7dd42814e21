# wrong: adds the pens' count and price
# fails: Prints Pens:
# says: 2 + 1.2 adds
print("Notebooks:", 3 * 2.5)
print("Pens:", 2 + 1.2)
print("Total:", 3 * 2.5 + 2 * 1.2)
