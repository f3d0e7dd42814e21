# right: two ifs
first = input("Password: ")
second = input("Again: ")
if first == second:
    print("Passwords match")
    count = len(second)
    print("It has " + str(count) + " characters")
if first != second:
    print("Passwords differ")
