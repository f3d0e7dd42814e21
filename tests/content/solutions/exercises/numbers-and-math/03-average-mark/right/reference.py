# right: brackets around the sum
a = float(input("First mark: "))
b = float(input("Second mark: "))
c = float(input("Third mark: "))
average = (a + b + c) / 3
print("Average:", average)
