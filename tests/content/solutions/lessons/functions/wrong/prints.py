# wrong: prints the average instead of returning it
# fails: Returns, not prints, the average
# says: instead of returning it
def average(a, b, c):
    print((a + b + c) / 3)

average(2, 4, 6)
average(1, 2, 2)
