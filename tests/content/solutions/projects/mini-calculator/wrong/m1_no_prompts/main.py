# wrong: reads the numbers without saying what to type
# milestone: 1
# fails: Each question tells
# says: inside input()
print("Welcome to the Mini Calculator!")
first = float(input())
second = float(input())

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
