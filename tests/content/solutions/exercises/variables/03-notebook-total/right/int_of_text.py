# right: the text turned into a number with int()
price = "4"
count = 3
total = int(price) * count
print("Total:", total)
