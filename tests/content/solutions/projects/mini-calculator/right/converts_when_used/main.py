# right: keeps the answers as text and turns them into numbers where it works with them
print("Welcome to the Mini Calculator!")
a = input("First number: ")
b = input("Second number: ")
op = input("Operation (+ - * /): ").strip()
if op not in ["+", "-", "*", "/"]:
    print("Unknown operation")
elif op == "/" and float(b) == 0:
    print("Error: the second number can't be 0 when dividing.")
else:
    print("=", eval(str(float(a)) + op + str(float(b))))
