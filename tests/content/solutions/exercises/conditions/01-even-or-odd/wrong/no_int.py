# wrong: % on the text input() gives
# fails: the program
# says: TypeError
number = input("Number: ")
if number % 2 == 0:
    print(number, "is even")
else:
    print(number, "is odd")
