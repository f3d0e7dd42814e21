# wrong: the except block for the missing file says nothing
# fails: Prints a friendly message for a missing file
# says: Nothing in it tells the user
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    with open("nothing.txt", encoding="utf-8") as f:
        print(f.read())
except FileNotFoundError:
    pass
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number.")
