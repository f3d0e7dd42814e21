# right: max() of the two
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    largest = max(largest, number)
print("Largest:", largest)
