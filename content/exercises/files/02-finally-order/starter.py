prediction = """
"""
# Write between the quotes above exactly what the program below prints, one line for each line it prints.
# Then run it and compare.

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
