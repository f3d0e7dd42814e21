# right: % 2 == 0 in an if, else for odd
number = int(input("Number: "))
if number % 2 == 0:
    print(number, "is even")
else:
    print(number, "is odd")
