# wrong: shows infinity as the result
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
    try:
        print("Result:", first / second)
    except ZeroDivisionError:
        print("Dividing by zero! Result:", float("inf"))
