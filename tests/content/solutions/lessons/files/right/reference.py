# right: the hint's way
with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    with open("nothing.txt", encoding="utf-8") as f:
        print(f.read())
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int(input("How many? "))
    print("You want", count)
except ValueError:
    print("Please type a whole number.")
