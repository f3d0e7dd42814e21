# wrong: turns only the first answer into a number
# milestone: 1
# fails: Turns both answers into numbers
# says: kept 2.5 as text
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = input("Second number: ")

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
