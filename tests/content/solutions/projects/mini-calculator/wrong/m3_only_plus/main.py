# wrong: only + is worked out
# milestone: 3
# fails: Prints the result for each operation
# says: expected the result, 5
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ")

if operation == "+":
    print("Result:", first + second)

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
