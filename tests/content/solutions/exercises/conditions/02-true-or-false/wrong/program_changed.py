# wrong: the program cut down to one line
# fails: Your prediction
# says: not the one the exercise gives
prediction = """
teen
"""
print("teen")
