# right: one step a line, kept in variables
def to_fahrenheit(celsius):
    times_nine = celsius * 9
    fifths = times_nine / 5
    fahrenheit = fifths + 32
    return fahrenheit


result = to_fahrenheit(37.5)
print("37.5 degrees Celsius is", result, "degrees Fahrenheit")
