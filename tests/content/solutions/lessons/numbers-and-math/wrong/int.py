# wrong: int() for numbers with decimals
# fails: Reads the length and the width
# says: int() only reads whole numbers
length = int(input("Length: "))
width = int(input("Width: "))
print("Area:", length * width)
print("Perimeter:", 2 * (length + width))
