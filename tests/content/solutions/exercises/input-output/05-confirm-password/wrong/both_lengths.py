# wrong: counts the characters of both answers
# fails: Tells how many characters
# says: counts both answers
first = input("Password: ")
second = input("Again: ")
if first == second:
    print("Passwords match")
    print("It has", len(first + second), "characters.")
else:
    print("Passwords differ")
