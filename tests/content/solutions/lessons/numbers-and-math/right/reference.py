# right: float() and two labelled prints
length = float(input("Length in meters: "))
width = float(input("Width in meters: "))
print("Area:", length * width)
print("Perimeter:", 2 * (length + width))
