# wrong: no brackets in the perimeter
# fails: Prints the perimeter
# says: in brackets
length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", length * width)
print("Perimeter:", 2 * length + width)
