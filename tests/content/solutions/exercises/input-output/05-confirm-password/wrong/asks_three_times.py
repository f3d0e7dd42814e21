# wrong: asks a third time
# fails: Says Passwords match
# says: asked more than twice
first = input("Password: ")
second = input("Again: ")
third = input("Once more: ")
if first == second:
    print("Passwords match")
    print("It has", len(first), "characters.")
else:
    print("Passwords differ")
