# wrong: break outside the if, so the loop ends after one word
# fails: Prints back each word
# says: stops after the first word
for n in range(1, 11):
    print(5, "x", n, "=", 5 * n)
while True:
    word = input("Word: ")
    print(word)
    if word == "quit":
        print("Bye")
    break
