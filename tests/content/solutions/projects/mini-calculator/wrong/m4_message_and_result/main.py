# wrong: the message, and a made-up result next to it
# milestone: 4
# fails: Dividing by 0
# says: shows a result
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
        print("Can't divide by zero.")
        print("Result:", 0)
    else:
        print("Result:", first / second)
