# wrong: adds the number to count
# fails: Prints Count:
# says: Expected Count: 2
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    if number == 0:
        break
    count += number
    total += number
print("Count:", count)
print("Total:", total)
