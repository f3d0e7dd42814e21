# wrong: subtracts
# fails: Prints the sum
# says: Expected the sum
a = input("First number: ")
b = input("Second number: ")
print("Sum:", float(a) - float(b))
