# right: rows without spaces, the word echoed in a sentence
for row in range(1, 11):
    print("5*" + str(row) + "=" + str(5 * row))
while True:
    answer = input("Say something: ").strip()
    if answer == "quit":
        break
    print(f"You said: {answer}")
