# wrong: the starter's placeholders are left below the questions and undo them
# milestone: 1
# fails: Turns both answers into numbers
# says: the starter's lines such as first = 0 must go
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
first = 0
second = 0

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
