# wrong: all the rows on one line
# fails: Prints the 5 times table
# says: on its own line
for n in range(1, 11):
    print(f"5 x {n} = {5 * n}", end="  ")
print()
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word)
