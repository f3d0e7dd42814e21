# wrong: still divides by zero and crashes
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
