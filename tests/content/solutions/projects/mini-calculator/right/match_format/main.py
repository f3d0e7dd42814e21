# right: match/case, result formatted with two decimals, prompts printed on their own line
print("Welcome to the Mini Calculator!")
print("Enter the first number:")
x = float(input())
print("Enter the second number:")
y = float(input())
print("Enter an operation (+, -, *, /):")
op = input().strip()

match op:
    case "+":
        result = x + y
    case "-":
        result = x - y
    case "*":
        result = x * y
    case "/" if y == 0:
        result = None
        print("Division by zero is undefined, so there is no answer.")
    case "/":
        result = x / y
    case _:
        result = None
        print("That is not an operation I know.")

if result is not None:
    print(f"Answer: {result:.2f}")
