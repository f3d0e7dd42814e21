# right: the total in a variable of its own, the average shown with two decimals
a = float(input("First mark: "))
b = float(input("Second mark: "))
c = float(input("Third mark: "))
total = a + b + c
average = total / 3
print(f"Average: {average:.2f}")
