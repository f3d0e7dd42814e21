# wrong: a while loop with a condition in place of while True: and break
# fails: Uses while True: with break
# says: no while True: loop
for n in range(1, 11):
    print(5, "x", n, "=", 5 * n)
word = ""
while word != "quit":
    word = input("Word: ")
    if word != "quit":
        print(word)
