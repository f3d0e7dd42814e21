# wrong: leaves out the pens' line
# fails: Prints Pens:
# says: No line says pens
print("Notebooks:", 3 * 2.5)
print("Total:", 3 * 2.5 + 2 * 1.2)
