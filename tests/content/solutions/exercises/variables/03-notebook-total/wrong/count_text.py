# wrong: count made a text as well
# fails: the program
# says: TypeError
price = "4"
count = "3"
total = price * count
print("Total:", total)
