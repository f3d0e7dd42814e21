# wrong: range(10) starts at 0
# fails: Prints the 5 times table
# says: range(10) counts from 0
for n in range(10):
    print(5, "x", n, "=", 5 * n)
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word)
