# right: a conditional expression
count = int(input("How many numbers? "))
largest = int(input("Number: "))
for turn in range(count - 1):
    number = int(input("Number: "))
    largest = number if number > largest else largest
print("Largest:", largest)
