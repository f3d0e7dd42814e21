# right: the shortest honest answer, one-line branches, the bare result printed
print("Welcome to the Mini Calculator!")
x = float(input("Number 1: "))
y = float(input("Number 2: "))
o = input("+, -, * or / ? ")
if o == "/" and y == 0:
    print("Division by 0 is impossible!")
elif o == "+": print(x + y)
elif o == "-": print(x - y)
elif o == "*": print(x * y)
elif o == "/": print(x / y)
