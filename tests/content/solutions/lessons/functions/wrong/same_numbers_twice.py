# wrong: calls it twice with the same numbers
# fails: Calls it with two different sets
# says: two different sets of numbers
def average(a, b, c):
    return (a + b + c) / 3

print(average(2, 4, 6))
print(average(2, 4, 6))
