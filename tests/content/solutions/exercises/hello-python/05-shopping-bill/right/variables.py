# right: variables for the two costs
notebooks = 3 * 2.5
pens = 2 * 1.2
print("Notebooks:", notebooks)
print("Pens:", pens)
print("Total:", notebooks + pens)
