# right: the function made with lambda, both results on one line
average = lambda a, b, c: (a + b + c) / 3
print(average(2, 4, 6), average(1, 1, 2))
