# wrong: no try around int(), a word crashes the program
# fails: Prints a friendly message when a word is typed
# says: in a try block and print your message in except ValueError
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
count = int(input("How many? "))
print(count)
