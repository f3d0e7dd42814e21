# right: an error of its own, made from ValueError
class AgeError(ValueError):
    pass


def check_age(age):
    if age >= 0 and age <= 130:
        return age
    raise AgeError("age out of range")


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
