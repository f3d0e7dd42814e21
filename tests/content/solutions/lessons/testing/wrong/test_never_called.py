# wrong: the asserts are in a test function that is never called
# fails: Your asserts test at least three ages
# says: never run
def is_adult(age):
    return age >= 18


def test_is_adult():
    assert is_adult(18) is True
    assert is_adult(17) is False
    assert is_adult(40) is True
