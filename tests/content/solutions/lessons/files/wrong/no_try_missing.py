# wrong: no try for the missing file, the program crashes
# fails: Prints a friendly message for a missing file
# says: put the open() in a try block
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number.")
with open("nothing.txt", encoding="utf-8") as f:
    print(f.read())
