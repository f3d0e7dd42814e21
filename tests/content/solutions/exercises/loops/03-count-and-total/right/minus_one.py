# right: takes the 0 off the count afterwards
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    count += 1
    if number == 0:
        count -= 1
        break
    total += number
print("Count:", count)
print("Total:", total)
