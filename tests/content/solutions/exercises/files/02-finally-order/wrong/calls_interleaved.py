# wrong: prints the second call's lines in the wrong order
# fails: Your prediction is exactly
# says: its except block prints first
prediction = """Checked 21
42
Not a number: abc
Checked abc
0
Checked 5
Checked x
Not a number: x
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
