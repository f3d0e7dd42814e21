# right: f-strings, any case of quit, a goodbye
for number in range(1, 11):
    print(f"5 x {number} = {number * 5}")

while True:
    word = input("Type a word (quit to stop): ")
    if word.lower() == "quit":
        print("Bye!")
        break
    print("You typed", word)
