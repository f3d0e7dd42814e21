# What 3 notebooks cost at 4 each.
price = "4"
count = 3
total = price * count
print("Total:", total)
