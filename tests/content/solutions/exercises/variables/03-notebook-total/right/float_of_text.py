# right: float() on the text
price = float("4")
count = 3
total = price * count
print("Total:", total)
