# wrong: reads the operation without asking for it
# milestone: 2
# fails: Asks which operation
# says: printed nothing that asks for the operation
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input()

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
