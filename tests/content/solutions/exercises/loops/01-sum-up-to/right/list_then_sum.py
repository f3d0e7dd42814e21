# right: a loop makes the list, sum() adds it
n = int(input("n: "))
numbers = []
for number in range(1, n + 1):
    numbers.append(number)
print(sum(numbers))
