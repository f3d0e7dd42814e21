# right: the hint's way
def to_fahrenheit(celsius):
    return celsius * 9 / 5 + 32


print(to_fahrenheit(100))
print(to_fahrenheit(37.5))
