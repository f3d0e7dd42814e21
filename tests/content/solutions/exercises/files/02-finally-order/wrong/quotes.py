# wrong: writes the quotes of the texts
# fails: Your prediction is exactly
# says: Line 3 of your prediction is
prediction = """Checked 21
42
Not a number: 'abc'
Checked abc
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
