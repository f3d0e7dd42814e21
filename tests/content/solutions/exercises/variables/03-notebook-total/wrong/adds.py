# wrong: adds the price and the count
# fails: Works out total
# says: price + count adds
price = 4
count = 3
total = price + count
print("Total:", total)
