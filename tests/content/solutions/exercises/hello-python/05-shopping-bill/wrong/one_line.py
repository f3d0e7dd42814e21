# wrong: everything on one line
# fails: Prints Notebooks:
# says: on the same line
print("Notebooks:", 3 * 2.5, "Pens:", 2 * 1.2, "Total:", 3 * 2.5 + 2 * 1.2)
