# wrong: prints every result, whatever the operation
# milestone: 3
# fails: Prints the result for each operation
# says: use if and elif to pick it
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ")

print("Sum:", first + second)
print("Difference:", first - second)
print("Product:", first * second)
print("Quotient:", first / second)

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
