# wrong: multiplies count by itself
# fails: Works out total
# says: expected the number 12
price = 4
count = 3
total = count * count
print("Total:", total)
