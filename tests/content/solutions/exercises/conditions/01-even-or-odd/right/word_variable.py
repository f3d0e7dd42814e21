# right: the word chosen first, printed once
number = int(input("Number: "))
word = "odd"
if number % 2 == 0:
    word = "even"
print("The number " + str(number) + " is " + word + ".")
