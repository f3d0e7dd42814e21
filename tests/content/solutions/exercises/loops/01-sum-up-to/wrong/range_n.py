# wrong: range(1, n) stops before n
# fails: Prints the sum
# says: range(1, n + 1) goes up to n
n = int(input("n: "))
total = 0
for number in range(1, n):
    total += number
print("The sum is", total)
