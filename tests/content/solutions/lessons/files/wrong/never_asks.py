# wrong: never asks How many?
# fails: Prints a friendly message when a word is typed
# says: never asks How many?
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int("ten")
except ValueError:
    print("Please type a whole number.")
