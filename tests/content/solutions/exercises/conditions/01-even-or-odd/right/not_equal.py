# right: != 0 first, f-strings
n = int(input("Type a whole number: "))
if n % 2 != 0:
    print(f"{n} is odd")
else:
    print(f"{n} is even")
