# right: a verbose beginner's version with a counter and a total
table = 5
print("The", table, "times table")
for i in range(10):
    number = i + 1
    result = table * number
    print(str(table) + " x " + str(number) + " = " + str(result))

print("Now type some words. Type quit to finish.")
count = 0
while True:
    word = input("Your word: ")
    if word == "quit":
        print("You typed", count, "words. Goodbye!")
        break
    count += 1
    print("Word number", count, "is", word)
