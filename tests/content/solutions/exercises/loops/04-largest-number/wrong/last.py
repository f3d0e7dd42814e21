# wrong: keeps every new number
# fails: Prints Largest:
# says: ends up as the last number
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    largest = number
print("Largest:", largest)
