# wrong: total starts at 1
# fails: Prints the sum
# says: Start total at 0
n = int(input("n: "))
total = 1
for number in range(1, n + 1):
    total += number
print("The sum is", total)
