# right: a chained comparison with not
def check_age(years):
    if not 0 <= years <= 130:
        raise ValueError("impossible age: " + str(years))
    return years


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
