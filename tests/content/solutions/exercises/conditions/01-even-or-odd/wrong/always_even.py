# wrong: compares the number itself with 2
# fails: Says even
# says: Expected it to say even
number = int(input("Number: "))
if number == 2:
    print(number, "is even")
else:
    print(number, "is odd")
