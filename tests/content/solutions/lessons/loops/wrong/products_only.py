# wrong: prints only the results, not the rows
# fails: Prints the 5 times table
# says: with its multiplication and result
for n in range(1, 11):
    print(5 * n)
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word)
