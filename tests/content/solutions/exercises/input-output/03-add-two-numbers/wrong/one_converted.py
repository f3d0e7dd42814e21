# wrong: only a is a number
# fails: the program
# says: TypeError
a = input("First number: ")
b = input("Second number: ")
print("Sum:", float(a) + b)
