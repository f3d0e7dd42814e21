# wrong: the * branch was copied from + and still adds
# milestone: 3
# fails: Prints the result for each operation
# says: works out + instead
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ")

if operation == "+":
    print("Result:", first + second)
elif operation == "-":
    print("Result:", first - second)
elif operation == "*":
    print("Result:", first + second)
elif operation == "/":
    print("Result:", first / second)

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
