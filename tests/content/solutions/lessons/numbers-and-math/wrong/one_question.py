# wrong: asks once and uses the length for both sides
# fails: Reads the length and the width
# says: only one answer
length = float(input("Length of the room: "))
print("Area:", length * length)
print("Perimeter:", 4 * length)
