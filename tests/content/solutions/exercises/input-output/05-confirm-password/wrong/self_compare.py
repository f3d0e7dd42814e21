# wrong: compares the first answer with itself
# fails: Says Passwords differ
# says: Compare the two answers with ==
first = input("Password: ")
second = input("Again: ")
if first == first:
    print("Passwords match")
    print("It has", len(first), "characters.")
else:
    print("Passwords differ")
