# right: sum() of a list of the marks
a = float(input("First mark: "))
b = float(input("Second mark: "))
c = float(input("Third mark: "))
average = sum([a, b, c]) / 3
print("Average:", average)
