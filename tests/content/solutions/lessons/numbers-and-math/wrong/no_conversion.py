# wrong: calculates with the text input() gives
# fails: Reads the length and the width
# says: input() gives text
length = input("Length: ")
width = input("Width: ")
print("Area:", length * width)
print("Perimeter:", 2 * (length + width))
