# wrong: the function prints its result and gives back None, which is printed too
# milestone: 3
# fails: Prints the result for each operation
# says: return the result instead
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ")


def calculate(a, b, sign):
    if sign == "+":
        print(a + b)
    elif sign == "-":
        print(a - b)
    elif sign == "*":
        print(a * b)
    else:
        print(a / b)


print("Result:", calculate(first, second, operation))

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
