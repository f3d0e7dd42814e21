# wrong: adds text and a number
# fails: the program
# says: TypeError
price = "4"
count = 3
total = price + count
print("Total:", total)
