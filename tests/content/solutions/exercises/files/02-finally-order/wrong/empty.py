# wrong: writes no prediction
# fails: Your prediction is exactly
# says: Your prediction is empty
prediction = """
"""

def doubled(text):
    try:
        number = int(text)
        return number * 2
    except ValueError:
        print("Not a number:", text)
        return 0
    finally:
        print("Checked", text)


print(doubled("21"))
print(doubled("abc"))
total = doubled("5") + doubled("x")
print("Total:", total)
