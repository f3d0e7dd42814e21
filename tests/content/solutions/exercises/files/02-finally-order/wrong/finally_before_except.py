# wrong: puts the finally line before the except block's line
# fails: Your prediction is exactly
# says: the except block runs first
prediction = """Checked 21
42
Checked abc
Not a number: abc
0
Checked 5
Not a number: x
Checked x
Total: 10"""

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
