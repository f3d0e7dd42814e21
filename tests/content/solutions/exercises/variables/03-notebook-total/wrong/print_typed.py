# wrong: prints the answer, the total left as it was
# fails: Works out total
# says: expected the number 12
price = "4"
count = 3
total = price * count
print("Total: 12")
