# right: counts in an else
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    if number == 0:
        break
    else:
        count = count + 1
        total = total + number
print("Count:", count)
print("Total:", total)
