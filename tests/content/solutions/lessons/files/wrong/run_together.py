# wrong: no line breaks between the items
# fails: Writes three items
# says: The items run together
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs")
    f.write("bread")
    f.write("tea")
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
