# right: the remainder kept in a variable, == 1 for odd
number = int(input("Number: "))
rest = number % 2
if rest == 1:
    print("odd")
else:
    print("even")
