# right: one loop that keeps both, and an f-string
# report(numbers) should give the total and the largest of the positive numbers of a list, 0 for both
# when there are none. It says the largest is 0 for the first list: Step through and watch positives.
def report(numbers):
    total = 0
    largest = 0
    for n in numbers:
        if n > 0:
            total += n
            if n > largest:
                largest = n
    return f"total {total}, largest {largest}"


print(report([4, -2, 9, 3]))
print(report([-1, -5]))
