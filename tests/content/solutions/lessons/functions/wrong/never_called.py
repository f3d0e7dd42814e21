# wrong: defines average() but never calls it
# fails: Calls it with two different sets
# says: never calls it
def average(a, b, c):
    return (a + b + c) / 3
