# wrong: / 2 == 0
# fails: Says even
# says: is True only for 0
number = int(input("Number: "))
if number / 2 == 0:
    print(number, "is even")
else:
    print(number, "is odd")
