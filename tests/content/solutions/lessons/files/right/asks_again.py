# right: one line with commas, the file read before it is written, asks until it gets a number
try:
    with open("shopping.csv", encoding="utf-8") as old:
        print("Last time:", old.read())
except FileNotFoundError:
    print("No shopping list from last time, starting a new one.")

with open("shopping.csv", "w", encoding="utf-8") as out:
    out.write("carrots, oat milk, rice")
with open("shopping.csv", encoding="utf-8") as back:
    for item in back.read().split(","):
        print(item.strip())

while True:
    try:
        amount = int(input("How many? "))
        break
    except ValueError:
        print("Oops, that was not a number. Try again.")
print("OK,", amount)
