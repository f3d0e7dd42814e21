# wrong: asks for one number only
# milestone: 1
# fails: Asks for the first number
# says: use input() twice
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = 0

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
