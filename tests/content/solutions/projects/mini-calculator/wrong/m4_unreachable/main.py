# wrong: the zero case comes after the plain / case, so it is never reached
# milestone: 4
# fails: Dividing by 0
# says: ZeroDivisionError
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
    print("Result:", first / second)
elif operation == "/" and second == 0:
    print("You can't divide by zero.")
