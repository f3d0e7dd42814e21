# right: a while loop that asks before it adds
count = 0
total = 0
number = int(input("Number (0 to stop): "))
while number != 0:
    count += 1
    total += number
    number = int(input("Number (0 to stop): "))
print("Count:", count)
print("Total:", total)
