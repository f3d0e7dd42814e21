# wrong: max() without keeping what it gives
# fails: Prints Largest:
# says: largest never changes
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    max(largest, number)
print("Largest:", largest)
