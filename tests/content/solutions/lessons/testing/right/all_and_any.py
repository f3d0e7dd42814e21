# right: two asserts with all() and any() try six ages, under the main guard
def is_adult(age):
    return age >= 18

if __name__ == "__main__":
    assert all(is_adult(a) for a in [18, 30, 65])
    assert not any(is_adult(a) for a in [0, 10, 17])
    print("fine")
