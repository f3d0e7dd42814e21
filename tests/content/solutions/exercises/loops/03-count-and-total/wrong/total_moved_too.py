# wrong: moves total += number above the break, and count stays where it was
# fails: Prints Count:
# says: The 0 is counted too
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    count += 1
    total += number
    if number == 0:
        break
print("Count:", count)
print("Total:", total)
