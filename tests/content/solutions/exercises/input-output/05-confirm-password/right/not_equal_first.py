# right: asks != first
password = input("Password: ")
again = input("Again: ")
if password != again:
    print("Passwords differ!")
else:
    print("Passwords match.")
    print("Length: " + str(len(password)))
