# wrong: a while loop that never starts
# fails: Prints Count:
# says: Expected Count: 2
count = 0
total = 0
number = 0
while number != 0:
    number = int(input("Number (0 to stop): "))
    count += 1
    total += number
print("Count:", count)
print("Total:", total)
