# wrong: never lets largest go below 0
# fails: Prints Largest:
# says: expected -1
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    if number > largest:
        largest = number
    if largest < 0:
        largest = 0
print("Largest:", largest)
