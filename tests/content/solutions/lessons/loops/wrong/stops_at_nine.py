# wrong: range(1, 10) stops at 9
# fails: Prints the 5 times table
# says: range(1, 10) stops at 9
for n in range(1, 10):
    print(f"5 x {n} = {5 * n}")
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word)
