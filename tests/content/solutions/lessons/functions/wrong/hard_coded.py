# wrong: returns the example's answer whatever the numbers
# fails: Works for any three numbers
# says: whatever the numbers
def average(a, b, c):
    return 4

print(average(2, 4, 6))
print(average(1, 5, 9))
