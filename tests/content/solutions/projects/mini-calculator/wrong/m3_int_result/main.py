# wrong: int() on the result cuts off the decimals
# milestone: 3
# fails: Works for other numbers
# says: lost its decimals
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ")

if operation == "+":
    result = first + second
elif operation == "-":
    result = first - second
elif operation == "*":
    result = first * second
else:
    result = first / second
if operation == "/":
    print("Result:", int(result))
else:
    print("Result:", result)

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
