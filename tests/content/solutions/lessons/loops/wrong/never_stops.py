# wrong: no break, the loop never stops
# fails: Stops when you type quit
# says: went on asking after quit
for n in range(1, 11):
    print(5, "x", n, "=", 5 * n)
while True:
    word = input("Word: ")
    print(word)
