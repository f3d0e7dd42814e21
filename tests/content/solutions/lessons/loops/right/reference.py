# right: the hint's way
for n in range(1, 11):
    print(5, "x", n, "=", 5 * n)

while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word)
