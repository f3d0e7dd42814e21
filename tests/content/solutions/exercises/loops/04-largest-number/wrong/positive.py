# wrong: keeps any number above 0
# fails: Prints Largest:
# says: expected 17
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    if number > 0:
        largest = number
print("Largest:", largest)
