# right: each mark divided by 3
a = float(input("First mark: "))
b = float(input("Second mark: "))
c = float(input("Third mark: "))
average = a / 3 + b / 3 + c / 3
print("Average:", average)
