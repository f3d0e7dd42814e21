# wrong: count += 1 moved below the loop
# fails: Prints Count:
# says: Expected Count: 2
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    if number == 0:
        break
    total += number
count += 1
print("Count:", count)
print("Total:", total)
