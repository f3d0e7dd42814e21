# wrong: divides only c by 3
# fails: Returns, not prints
# says: put a + b + c in brackets
def average(a, b, c):
    return a + b + c / 3

print(average(2, 4, 6), average(1, 5, 6))
