# wrong: the second result is worked out but never printed
# fails: Calls it with two different sets
# says: is not in it
def average(a, b, c):
    return (a + b + c) / 3

print(average(2, 4, 6))
other = average(1, 5, 9)
