# Reads numbers until 0, then says how many were typed before the 0 and what they add up to.
count = 0
total = 0
while True:
    number = int(input("Number (0 to stop): "))
    count += 1
    if number == 0:
        break
    total += number
print("Count:", count)
print("Total:", total)
