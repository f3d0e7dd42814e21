# right: the match and the length on one line, with an f-string
a = input("Password: ")
b = input("Again: ")
if a == b:
    print(f"Passwords match ({len(b)} characters)")
else:
    print("Passwords differ")
