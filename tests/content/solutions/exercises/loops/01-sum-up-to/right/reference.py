# right: the hint's way
n = int(input("n: "))
total = 0
for number in range(1, n + 1):
    total += number
print("The sum is", total)
