# wrong: total set to 0 inside the loop
# fails: Prints the sum
# says: set total = 0 before the loop
n = int(input("n: "))
for number in range(1, n + 1):
    total = 0
    total += number
print("The sum is", total)
