# wrong: divides by 2
# fails: Prints the average
# says: divide by 3
a = float(input("First mark: "))
b = float(input("Second mark: "))
c = float(input("Third mark: "))
average = (a + b + c) / 2
print("Average:", average)
