# Write the function to_fahrenheit(celsius) here, above the lines that call it.


print(to_fahrenheit(100))
print(to_fahrenheit(37.5))
