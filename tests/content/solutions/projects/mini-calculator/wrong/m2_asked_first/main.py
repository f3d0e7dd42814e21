# wrong: asks for the operation before the numbers, against the starter's order
# milestone: 2
# fails: Asks which operation
# says: ask for it after the two numbers
print("Welcome to the Mini Calculator!")
operation = input("Operation (+, -, * or /): ")
first = float(input("First number: "))
second = float(input("Second number: "))

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
