# wrong: asks for both numbers on one line, not one after the other
# milestone: 1
# fails: Asks for the first number
# says: your program stopped with ValueError
print("Welcome to the Mini Calculator!")
first, second = input("Two numbers: ").split()
first = float(first)
second = float(second)

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
