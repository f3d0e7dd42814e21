# wrong: says nothing for an odd number
# fails: Says even
# says: Expected it to say odd
number = int(input("Number: "))
if number % 2 == 0:
    print(number, "is even")
