# wrong: never says the length
# fails: Tells how many characters
# says: Expected it to say
first = input("Password: ")
second = input("Again: ")
if first == second:
    print("Passwords match")
else:
    print("Passwords differ")
