# wrong: adds 1 each time round, so it counts
# fails: Prints the sum
# says: Expected the total, 15
n = int(input("n: "))
total = 0
for number in range(1, n + 1):
    total += 1
print("The sum is", total)
