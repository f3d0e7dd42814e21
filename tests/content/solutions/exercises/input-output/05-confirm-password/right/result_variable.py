# right: the answer kept in a variable first
first = input("Password: ")
second = input("Again: ")
same = first == second
if same:
    print("Passwords match")
    print("Your password is", len(first), "characters long")
if not same:
    print("Passwords differ")
