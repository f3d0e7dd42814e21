# wrong: thinks // cuts toward zero
# fails: Your prediction
# says: rounded down to -4
prediction = """
3.5 3 1
4 24
-3 1
15 5.0
3.14 4
3.0
"""
# Write between the quotes above exactly what the program below prints, one line for each line it
# prints. Then run it and compare.

print(7 / 2, 7 // 2, 7 % 2)
print(10 - 2 * 3, (10 - 2) * 3)
print(-7 // 2, 9 % 4)
print(int("12") + 3, float("2.5") * 2)
print(round(3.14159, 2), round(3.7))
print(6 / 2)
