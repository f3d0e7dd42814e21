# right: the price as a number
price = 4
count = 3
total = price * count
print("Total:", total)
