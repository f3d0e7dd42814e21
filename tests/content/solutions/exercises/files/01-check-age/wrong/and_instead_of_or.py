# wrong: and where or belongs, so no age is ever refused
# fails: Raises a ValueError for an age below 0
# says: without raising an error
def check_age(age):
    if age < 0 and age > 130:
        raise ValueError("an age goes from 0 to 130")
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
