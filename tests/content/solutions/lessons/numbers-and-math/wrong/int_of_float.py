# wrong: int(float(...)) drops the decimals
# fails: Prints the area
# says: decimals were dropped
length = int(float(input("Length: ")))
width = int(float(input("Width: ")))
print("Area:", length * width)
print("Perimeter:", 2 * (length + width))
