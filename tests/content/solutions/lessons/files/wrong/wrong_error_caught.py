# wrong: catches FileNotFoundError around int(), so a word still crashes it
# fails: Prints a friendly message when a word is typed
# says: ValueError
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    open("nothing.txt", encoding="utf-8")
    count = int(input("How many? "))
except FileNotFoundError:
    print("That file is not there yet.")
count = int(input("How many? "))
