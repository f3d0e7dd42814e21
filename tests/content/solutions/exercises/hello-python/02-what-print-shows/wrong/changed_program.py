# wrong: changes the program to print the prediction
# fails: Your prediction
# says: no longer prints
prediction = """
Apples: 3 + 4
"""
print("Apples: 3 + 4")
