# right: brackets around each calculation
print("Hours in a week:", (7 * 24))
print("Minutes in a day:", (24 * 60))
print("Seconds in an hour:", (60 * 60))
