# wrong: adds 5 in place of multiplying
# fails: Prints the 5 times table
# says: adds 5 instead of multiplying
for n in range(1, 11):
    print(5, "x", n, "=", 5 + n)
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word)
