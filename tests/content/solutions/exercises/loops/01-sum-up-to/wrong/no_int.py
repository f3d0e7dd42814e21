# wrong: range() of the text input() gives
# fails: the program
# says: TypeError
n = input("n: ")
total = 0
for number in range(1, n + 1):
    total += number
print("The sum is", total)
