# wrong: the length of the text "first"
# fails: Tells how many characters
# says: Expected it to say
first = input("Password: ")
second = input("Again: ")
if first == second:
    print("Passwords match")
    print("It has", len("first"), "characters.")
else:
    print("Passwords differ")
