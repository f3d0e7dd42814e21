# wrong: the perimeter of two sides
# fails: Prints the perimeter
# says: adds only two sides
length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", length * width)
print("Perimeter:", length + width)
