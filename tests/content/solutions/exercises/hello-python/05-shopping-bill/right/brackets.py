# right: brackets around each cost in the total
print("Notebooks:", 3 * 2.5)
print("Pens:", 2 * 1.2)
print("Total:", (3 * 2.5) + (2 * 1.2))
