# wrong: counts only the numbers above 0
# fails: Prints Count:
# says: Negative numbers count too
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    if number == 0:
        break
    if number > 0:
        count += 1
    total += number
print("Count:", count)
print("Total:", total)
