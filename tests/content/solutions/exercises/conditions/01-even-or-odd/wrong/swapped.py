# wrong: the words swapped
# fails: Says even
# says: The answers are swapped
number = int(input("Number: "))
if number % 2 == 0:
    print(number, "is odd")
else:
    print(number, "is even")
