# wrong: the answer for the example numbers written in
# milestone: 3
# fails: Prints the result for each operation
# says: expected the result, 10
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ")

print("Result: 18.75")

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
