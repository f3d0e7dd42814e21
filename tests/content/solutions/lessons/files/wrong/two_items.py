# wrong: only two items in the file
# fails: Writes three items
# says: Expected a file with three shopping items
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number.")
