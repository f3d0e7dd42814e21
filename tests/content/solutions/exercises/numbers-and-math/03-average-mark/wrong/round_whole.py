# wrong: rounds to a whole number
# fails: Prints the average
# says: It drops the decimals
a = float(input("First mark: "))
b = float(input("Second mark: "))
c = float(input("Third mark: "))
average = round((a + b + c) / 3)
print("Average:", average)
