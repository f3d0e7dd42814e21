# wrong: divides by 2
# fails: Returns, not prints, the average
# says: divide their sum by 3
def average(a, b, c):
    return (a + b + c) / 2

print(average(2, 4, 6))
print(average(1, 5, 9))
