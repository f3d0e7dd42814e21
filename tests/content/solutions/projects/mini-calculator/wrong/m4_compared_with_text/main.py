# wrong: compares the number with the text "0", which is never equal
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
    if second == "0":
        print("You can't divide by zero.")
    else:
        print("Result:", first / second)
