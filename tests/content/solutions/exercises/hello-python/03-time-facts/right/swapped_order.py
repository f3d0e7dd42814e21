# right: 60 * 24 is the same
print("Hours in a week:", 7 * 24)
print("Minutes in a day:", 60 * 24)
print("Seconds in an hour:", 60 * 60)
