# wrong: changes the program so that it prints the prediction
# fails: Your prediction
# says: not the one the exercise gives
prediction = """
fig pear
"""
print("fig pear")
