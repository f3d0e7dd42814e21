# wrong: adds the first number to itself
# fails: Prints the sum
# says: Expected the sum
a = input("First number: ")
b = input("Second number: ")
print("Sum:", float(a) + float(a))
