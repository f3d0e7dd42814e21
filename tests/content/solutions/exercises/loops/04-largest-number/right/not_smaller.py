# right: not <=
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    if not number <= largest:
        largest = number
print("Largest:", largest)
