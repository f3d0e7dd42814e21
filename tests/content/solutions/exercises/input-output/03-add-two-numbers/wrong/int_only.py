# wrong: int() refuses 2.5
# fails: Adds decimal numbers
# says: float() takes decimal ones
a = input("First number: ")
b = input("Second number: ")
print("Sum:", int(a) + int(b))
