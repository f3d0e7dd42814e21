# wrong: adds them up
# fails: Prints Largest:
# says: adds the numbers up
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    largest += number
print("Largest:", largest)
