# right: the asserts inside a test function that the program calls; the "18" call caught with try
def is_adult(age):
    """True for 18 or older."""
    return age >= 18


def test_is_adult():
    assert is_adult(18) == True, "exactly 18 is an adult"
    assert is_adult(12) == False, "12 is a child"
    assert is_adult(21) == True, "21 is an adult"


test_is_adult()
print("Tests passed.")

try:
    is_adult("18")
except TypeError as error:
    print("As expected:", error)
