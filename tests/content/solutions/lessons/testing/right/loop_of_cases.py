# right: one assert in a loop over a table of ages and answers, with a message
def is_adult(age):
    return age >= 18


cases = [(18, True), (17, False), (0, False), (65, True)]
for age, expected in cases:
    assert is_adult(age) == expected, f"is_adult({age}) should be {expected}"
print("All", len(cases), "tests passed")
