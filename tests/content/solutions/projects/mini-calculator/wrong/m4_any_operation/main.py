# wrong: refuses every operation when the second number is 0
# milestone: 4
# fails: The other sums still work
# says: without the message for dividing by zero
print("Welcome to the Mini Calculator!")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+, -, * or /): ")

if second == 0:
    print("You can't use zero, it would divide by zero.")
elif operation == "+":
    print("Result:", first + second)
elif operation == "-":
    print("Result:", first - second)
elif operation == "*":
    print("Result:", first * second)
elif operation == "/":
    print("Result:", first / second)
