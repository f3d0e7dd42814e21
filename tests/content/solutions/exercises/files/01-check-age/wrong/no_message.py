# wrong: a ValueError without a message
# fails: The ValueError has a message
# says: without a message
def check_age(age):
    if age < 0 or age > 130:
        raise ValueError
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
