# wrong: swaps 0 for 1 and shows that result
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
        print("Dividing by zero is not allowed, so I divided by 1.")
        second = 1
    print("Result:", first / second)
