# right: 1.8 in place of 9 / 5, and another parameter name
def to_fahrenheit(c):
    return 1.8 * c + 32


print(to_fahrenheit(100))
