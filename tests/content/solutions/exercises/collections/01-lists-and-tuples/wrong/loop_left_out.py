# wrong: leaves out what the loop prints
# fails: Your prediction
# says: it prints
prediction = """
kiwi pear
['kiwi', 'plum']
5 lime
0 3
7 (2, 5)
"""
# Write between the quotes above exactly what the program below prints, one line for each line it
# prints. Then run it and compare.

fruits = ["fig", "kiwi", "plum", "pear"]
print(fruits[1], fruits[-1])
print(fruits[1:3])
fruits.append("lime")
print(len(fruits), fruits[-1])
stock = {"fig": 3, "kiwi": 0}
print(stock.get("plum", 0), stock["fig"])
point = (2, 5)
x, y = point
print(x + y, point)
for name, count in stock.items():
    print(name, count)
