# wrong: forgets the perimeter
# fails: Prints the perimeter
# says: The perimeter, 15.4, is not in it
length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", length * width)
