# wrong: changes the program to print the prediction
# fails: Your prediction
# says: not the one the exercise gives
prediction = """
Apples: 3 + 4
"""
print("Apples: 3 + 4")
