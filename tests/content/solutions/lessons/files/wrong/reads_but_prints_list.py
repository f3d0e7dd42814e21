# wrong: reads the file but prints the list it kept
# fails: Reads the items back
# says: it prints its own list
items = ["eggs", "bread", "tea"]
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("\n".join(items))
with open("list.txt", encoding="utf-8") as f:
    text = f.read()
print("Read", len(text), "characters:")
print(items)
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number.")
