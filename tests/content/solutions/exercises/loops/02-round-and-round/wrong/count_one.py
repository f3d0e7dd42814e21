# wrong: thinks the while loop stops at 1
# fails: Your prediction
# says: which happens at 0
prediction = """
1 1
2 3
3 6
4 10
count: 1
hi
-
yo
-
i is 0
"""
# Write between the quotes above exactly what the program below prints, one line for each line it
# prints. Then run it and compare.

total = 0
for n in range(1, 5):
    total += n
    print(n, total)
count = 3
while count > 0:
    count -= 1
print("count:", count)
for word in ["hi", "yo"]:
    print(word)
    print("-")
for i in range(3):
    if i == 1:
        break
    print("i is", i)
