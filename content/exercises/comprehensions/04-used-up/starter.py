# report(numbers) should give the total and the largest of the positive numbers of a list, 0 for both
# when there are none. It says the largest is 0 for the first list: Step through and watch positives.
def report(numbers):
    positives = (n for n in numbers if n > 0)
    total = sum(positives)
    largest = max(positives, default=0)
    return "total " + str(total) + ", largest " + str(largest)


print(report([4, -2, 9, 3]))
print(report([-1, -5]))
