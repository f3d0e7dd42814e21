# right up to milestone: 1
# Mini Calculator
# Asks for two numbers and an operation (+, -, * or /), then prints the result.

print("Welcome to the Mini Calculator!")

# Milestone 1: ask for the first number and then the second number with input(),
# and turn each answer into a number with float().
first = float(input("First number: "))
second = float(input("Second number: "))

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
