# right: a total first, results kept in variables, decimals in the second set
def average(a, b, c):
    total = a + b + c
    result = total / 3
    return result

first = average(10, 20, 30)
second = average(1.5, 2.5, 3.5)
print("Averages:", first)
print("and", second)
