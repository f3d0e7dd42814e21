# right up to milestone: 3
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
print(first, operation, second, "=", result)

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
