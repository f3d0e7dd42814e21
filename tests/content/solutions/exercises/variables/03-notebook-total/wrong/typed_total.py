# wrong: the answer typed in
# fails: Works out total
# says: typed in
price = "4"
count = 3
total = 12
print("Total:", total)
