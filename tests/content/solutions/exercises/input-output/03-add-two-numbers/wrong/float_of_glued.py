# wrong: turns the glued text into a number
# fails: Prints the sum
# says: turn each answer into a number first
a = input("First number: ")
b = input("Second number: ")
print("Sum:", float(a + b))
