# wrong: prints the zero message for every division
# milestone: 4
# fails: The other sums still work
# says: expected the result, 2.25
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ")

if operation == "+":
    print("Result:", first + second)
elif operation == "-":
    print("Result:", first - second)
elif operation == "*":
    print("Result:", first * second)
elif operation == "/":
    print("Sorry, I can't divide by zero.")
