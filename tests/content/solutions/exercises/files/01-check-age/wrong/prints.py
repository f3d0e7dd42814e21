# wrong: prints a message instead of raising
# fails: Raises a ValueError for an age below 0
# says: It prints a message
def check_age(age):
    if age < 0 or age > 130:
        print("That age is not possible")
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
