# wrong: thinks % divides and rounds
# fails: Your prediction
# says: what is left of 9
prediction = """
3.5 3 1
4 24
-4 2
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
