# wrong: != where == belongs
# fails: Says Passwords match
# says: check that the if compares them with ==
first = input("Password: ")
second = input("Again: ")
if first != second:
    print("Passwords match")
    print("It has", len(first), "characters.")
else:
    print("Passwords differ")
