# Write check_age(age) here: it returns the age, or raises a ValueError for an age that cannot be.


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
