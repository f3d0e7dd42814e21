# wrong: the total of the two prices
# fails: Prints Total:
# says: adds the two prices
print("Notebooks:", 3 * 2.5)
print("Pens:", 2 * 1.2)
print("Total:", 2.5 + 1.2)
