# right: sum() of a list, called in a loop over two sets
def average(a, b, c):
    numbers = [a, b, c]
    return sum(numbers) / len(numbers)

for numbers in [(3, 4, 5), (7, 8, 12)]:
    print(average(*numbers))
