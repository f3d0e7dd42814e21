# wrong: the price made "12"
# fails: Works out total
# says: a text times 3
price = "12"
count = 3
total = price * count
print("Total:", total)
