# wrong: int() refuses 7.5
# fails: Prints the average
# says: ValueError
a = int(input("First mark: "))
b = int(input("Second mark: "))
c = int(input("Third mark: "))
average = (a + b + c) / 3
print("Average:", average)
