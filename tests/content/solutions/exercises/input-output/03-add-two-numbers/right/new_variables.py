# right: the numbers in new variables, and the sum in a variable of its own
a = input("First number: ")
b = input("Second number: ")
first = float(a)
second = float(b)
total = first + second
print("Sum:", total)
