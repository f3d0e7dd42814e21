# right: the hint's way
first = input("Password: ")
second = input("Again: ")
if first == second:
    print("Passwords match")
    print("It has", len(first), "characters.")
else:
    print("Passwords differ")
