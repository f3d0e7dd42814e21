# wrong: other words than the exercise gives
# fails: Says Passwords match
# says: Expected Passwords match
first = input("Password: ")
second = input("Again: ")
if first == second:
    print("OK")
    print("It has", len(first), "characters.")
else:
    print("Try again")
