# wrong: adds the sides for the area
# fails: Prints the area
# says: the area is length * width
length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", length + width)
print("Perimeter:", 2 * (length + width))
