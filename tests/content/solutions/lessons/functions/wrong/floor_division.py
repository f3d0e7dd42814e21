# wrong: // drops the decimals
# fails: Works for any three numbers
# says: // drops the decimals
def average(a, b, c):
    return (a + b + c) // 3

print(average(2, 4, 6))
print(average(1, 5, 9))
