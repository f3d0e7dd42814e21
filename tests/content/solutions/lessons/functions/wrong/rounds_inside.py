# wrong: rounds the returned average to a whole number
# fails: Works for any three numbers
# says: rounds its result
def average(a, b, c):
    return round((a + b + c) / 3)

print(average(2, 4, 6))
print(average(1, 5, 9))
