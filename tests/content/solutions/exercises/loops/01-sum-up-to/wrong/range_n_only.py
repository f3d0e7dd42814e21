# wrong: range(n) counts from 0 to n - 1
# fails: Prints the sum
# says: range(1, n + 1) goes up to n
n = int(input("n: "))
total = 0
for number in range(n):
    total += number
print("The sum is", total)
