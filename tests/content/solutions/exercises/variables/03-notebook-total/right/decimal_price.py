# right: the price as a decimal number
price = 4.0
count = 3
total = price * count
print("Total:", total)
