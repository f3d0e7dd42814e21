# wrong: no if at all
# fails: Says Passwords differ
# says: Compare the two answers with ==
first = input("Password: ")
second = input("Again: ")
print("Passwords match")
print("It has", len(first), "characters.")
