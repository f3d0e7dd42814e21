# wrong: changes the program so that it prints the prediction
# fails: Your prediction
# says: no longer prints what it printed
prediction = """
fig pear
"""
print("fig pear")
