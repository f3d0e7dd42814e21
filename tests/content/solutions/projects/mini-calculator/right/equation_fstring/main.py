# right: prints the whole sum with an f-string, other names, no else branch
print("Welcome to the Mini Calculator!")

a = float(input("Type a number: "))
b = float(input("Type another number: "))
sign = input("Which operation? + - * / : ")

if sign == "+":
    print(f"{a} + {b} = {a + b}")
if sign == "-":
    print(f"{a} - {b} = {a - b}")
if sign == "*":
    print(f"{a} * {b} = {a * b}")
if sign == "/":
    if b != 0:
        print(f"{a} / {b} = {a / b}")
    else:
        print("Oops! Dividing by zero is not possible.")
