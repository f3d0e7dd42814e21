# right: count times price, and a label of its own
price = 4
count = 3
total = count * price
print("Total: " + str(total))
