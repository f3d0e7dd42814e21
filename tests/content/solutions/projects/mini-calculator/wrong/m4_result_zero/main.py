# wrong: gives 0 as the result of dividing by zero
# milestone: 4
# fails: Dividing by 0
# says: but 9 / 0 has none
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
        result = 0
    else:
        result = first / second
    print("Result:", result)
