# wrong: changes number instead of largest
# fails: Prints Largest:
# says: largest never changes
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    if number > largest:
        number = largest
print("Largest:", largest)
