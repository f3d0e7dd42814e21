# wrong: a word typed at How many? is passed over without a message
# fails: Prints a friendly message when a word is typed
# says: Nothing in it tells the user that a whole number
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
count = 0
try:
    count = int(input("How many? "))
except ValueError:
    pass
