# wrong: both answers go into one variable, so the first number is lost
# milestone: 1
# fails: Turns both answers into numbers
# says: held the number 7.5
print("Welcome to the Mini Calculator!")
number = float(input("First number: "))
number = float(input("Second number: "))

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
