# right: price times count, and a currency word after each number
print("Notebooks:", 2.5 * 3, "euros")
print("Pens:", 1.2 * 2, "euros")
print("Total:", 2.5 * 3 + 1.2 * 2, "euros")
