# wrong: .strip without brackets keeps the method, not the answer
# milestone: 2
# fails: Keeps the operation
# says: add the brackets
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ").strip

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
