# right: written in a loop, read with readlines(), OSError, a default of 0
items = ["apples", "rice", "soap"]
with open("shopping.txt", "w", encoding="utf-8") as file:
    for item in items:
        file.write(item + "\n")
with open("shopping.txt", encoding="utf-8") as file:
    for line in file.readlines():
        print("-", line.strip())
try:
    open("old.txt", encoding="utf-8")
except OSError:
    print("old.txt is missing, sorry!")
try:
    how_many = int(input("How many? "))
except ValueError:
    how_many = 0
    print("That is not a number, so I will use 0.")
print(how_many, "items")
