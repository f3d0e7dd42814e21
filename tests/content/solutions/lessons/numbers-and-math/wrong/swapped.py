# wrong: the area and the perimeter swapped
# fails: Prints the area
# says: swapped
length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", 2 * (length + width))
print("Perimeter:", length * width)
