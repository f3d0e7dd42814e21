# right: range(n) and one added to each number
n = int(input("Type a whole number: "))
total = 0
for i in range(n):
    total = total + i + 1
print(f"1 + ... + {n} = {total}" if n else "The sum is 0")
