# wrong: compares in small letters
# fails: Says Passwords differ
# says: Secret and secret are not the same
first = input("Password: ")
second = input("Again: ")
if first.lower() == second.lower():
    print("Passwords match")
    print("It has", len(first), "characters.")
else:
    print("Passwords differ")
