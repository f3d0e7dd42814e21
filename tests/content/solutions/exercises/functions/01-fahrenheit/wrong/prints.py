# wrong: prints the temperature instead of returning it
# fails: Returns, not prints, the temperature
# says: instead of returning it
def to_fahrenheit(celsius):
    print(celsius * 9 / 5 + 32)


to_fahrenheit(100)
