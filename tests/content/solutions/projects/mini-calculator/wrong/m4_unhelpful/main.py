# wrong: a message that does not say what went wrong
# milestone: 4
# fails: Dividing by 0
# says: expected a message that says you cannot divide by zero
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
    if second == 0:
        print("Error! Try again.")
    else:
        print("Result:", first / second)
