# wrong: prints the message, then divides anyway
# milestone: 4
# fails: Dividing by 0
# says: check whether the second number is 0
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
        print("You can't divide by zero!")
    print("Result:", first / second)
