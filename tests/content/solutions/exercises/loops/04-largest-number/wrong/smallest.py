# wrong: < keeps the smallest
# fails: Prints Largest:
# says: ends up as the smallest number
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    if number < largest:
        largest = number
print("Largest:", largest)
