# wrong: reads one word, no loop
# fails: Prints back each word
# says: asks only once
for n in range(1, 11):
    print(5, "x", n, "=", 5 * n)
word = input("Word: ")
if word != "quit":
    print(word)
