# right: counts down from n
n = int(input("n: "))
total = 0
for number in range(n, 0, -1):
    total += number
print("Total:", total)
