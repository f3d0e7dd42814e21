# wrong: asks, then prints numbers worked out by hand
# fails: Prints the area
# says: whatever is typed
input("Length: ")
input("Width: ")
print("Area: 39.98")
print("Perimeter: 43.98")
