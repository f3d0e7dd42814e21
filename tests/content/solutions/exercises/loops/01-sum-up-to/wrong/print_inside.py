# wrong: prints the total each time round
# fails: Prints the sum
# says: a print() inside the loop
n = int(input("n: "))
total = 0
for number in range(1, n + 1):
    total += number
    print("The sum is", total)
