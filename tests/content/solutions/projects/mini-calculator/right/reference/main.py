# right: the starter filled in, the sums in a function of their own
# Mini Calculator
# Asks for two numbers and an operation (+, -, * or /), then prints the result.

print("Welcome to the Mini Calculator!")

# milestone 1
first = float(input("First number: "))
# milestone 1
second = float(input("Second number: "))

# milestone 2
operation = input("Operation (+, -, * or /): ").strip()


# milestone 3
def calculate(a, b, sign):
    if sign == "+":
        return a + b
    if sign == "-":
        return a - b
    if sign == "*":
        return a * b
    if sign == "/":
        return a / b


# milestone 4
if operation == "/" and second == 0:
    print("You can't divide by zero. Try another second number.")
else:
    print("Result:", calculate(first, second, operation))
