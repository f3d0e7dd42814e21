# wrong: a new name for the price
# fails: Works out total
# says: no variable named price
cost = 4
count = 3
total = cost * count
print("Total:", total)
