# wrong: the numbers are written into the program instead of asked
# milestone: 1
# fails: Asks for the first number
# says: read 0 answers
print("Welcome to the Mini Calculator!")
print("First number: 8")
first = 8.0
print("Second number: 2")
second = 2.0

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
