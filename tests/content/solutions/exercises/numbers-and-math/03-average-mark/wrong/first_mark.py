# wrong: prints the first mark
# fails: Prints the average
# says: Expected the average
a = float(input("First mark: "))
b = float(input("Second mark: "))
c = float(input("Third mark: "))
average = a + b + c / 3
print("Average:", a)
