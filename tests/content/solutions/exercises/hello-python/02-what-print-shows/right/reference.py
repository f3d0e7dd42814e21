# right: the prediction, exactly
prediction = """
Apples: 7
Half of 9 is 4.5
14 legs
10 % 3 is 1
8
"""
# Write between the quotes above exactly what the program below prints, one line for each line it
# prints. Then run it and compare.

print("Apples:", 3 + 4)
print("Half of 9 is", 9 / 2)
print(7 * 2, "legs")
# print("Nobody sees this line")
print("10 % 3 is", 10 % 3)
print(len("hi there"))
