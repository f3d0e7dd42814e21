# wrong: % 3
# fails: Says even
# says: use % 2
number = int(input("Number: "))
if number % 3 == 0:
    print(number, "is even")
else:
    print(number, "is odd")
