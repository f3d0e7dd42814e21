# wrong: stops at any number below 1
# fails: Prints Count:
# says: Expected Count: 3
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    if number <= 0:
        break
    count += 1
    total += number
print("Count:", count)
print("Total:", total)
