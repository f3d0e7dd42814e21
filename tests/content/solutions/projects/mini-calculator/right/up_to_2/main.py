# right up to milestone: 2
# Mini Calculator
print("Welcome to the Mini Calculator!")

first = float(input("First number: "))
second = float(input("Second number: "))

operation = input("Which operation (+, -, * or /)? ")

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
