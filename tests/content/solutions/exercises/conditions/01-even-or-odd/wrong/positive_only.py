# wrong: thinks only numbers above 0 can be even
# fails: Says even
# says: Expected it to say even
number = int(input("Number: "))
if number > 0 and number % 2 == 0:
    print(number, "is even")
else:
    print(number, "is odd")
