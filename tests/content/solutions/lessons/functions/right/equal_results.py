# right: two different sets whose averages are the same, on one line
def average(a, b, c):
    return (a + b + c) / 3

print(average(2, 4, 6), average(3, 4, 5))
