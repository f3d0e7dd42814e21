# wrong: odd printed after the if, always
# fails: Says even
# says: put the second print() in an else
number = int(input("Number: "))
if number % 2 == 0:
    print(number, "is even")
print(number, "is odd")
