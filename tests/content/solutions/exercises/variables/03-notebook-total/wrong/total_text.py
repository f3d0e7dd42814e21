# wrong: prints the word total
# fails: Prints Total: 12
# says: without quotes around its name
price = 4
count = 3
total = price * count
print("Total:", "total")
