# wrong: count set to 0 in each round
# fails: Prints Count:
# says: Expected Count: 2
count = 0
total = 0
while True:
    count = 0
    number = int(input("Number (0 to stop): "))
    if number == 0:
        break
    count += 1
    total += number
print("Count:", count)
print("Total:", total)
