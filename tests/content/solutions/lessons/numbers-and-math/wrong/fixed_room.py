# wrong: no questions, a room written into the code
# fails: Reads the length and the width
# says: no answer
length = 4.5
width = 3.2
print("Area:", length * width)
print("Perimeter:", 2 * (length + width))
