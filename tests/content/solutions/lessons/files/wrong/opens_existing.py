# wrong: the try block opens the file that was just written, which is always there
# fails: Prints a friendly message for a missing file
# says: never tries to open a file that does not exist
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
try:
    with open("list.txt", encoding="utf-8") as f:
        print(f.read())
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number.")
