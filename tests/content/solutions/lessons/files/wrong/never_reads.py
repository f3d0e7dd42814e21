# wrong: never reads the file back, prints the list from memory
# fails: Reads the items back
# says: never opens it again
items = ["eggs", "bread", "tea"]
with open("list.txt", "w", encoding="utf-8") as f:
    for item in items:
        f.write(item + "\n")
for item in items:
    print(item)
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number.")
