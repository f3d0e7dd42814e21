# right: returns the exact value and rounds only where it prints it
def to_fahrenheit(degrees):
    result = (degrees * 9) / 5 + 32
    return result


for degrees in [0, 21.5, 100]:
    print(degrees, "->", round(to_fahrenheit(degrees), 1))
