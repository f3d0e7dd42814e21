# right: the earlier model solution
print("Mini Calculator")
first = float(input("First number: "))
second = float(input("Second number: "))
operation = input("Operation (+ - * /): ").strip()

if operation == "+":
    print("Result:", first + second)
elif operation == "-":
    print("Result:", first - second)
elif operation == "*":
    print("Result:", first * second)
elif operation == "/":
    if second == 0:
        print("You can't divide by zero. Try another second number.")
    else:
        print("Result:", first / second)
else:
    print("I only know +, -, * and /.")
