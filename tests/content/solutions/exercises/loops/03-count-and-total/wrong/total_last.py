# wrong: total = number keeps only the last
# fails: Prints Total:
# says: holds only the last number
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    if number == 0:
        break
    count += 1
    total = number
print("Count:", count)
print("Total:", total)
