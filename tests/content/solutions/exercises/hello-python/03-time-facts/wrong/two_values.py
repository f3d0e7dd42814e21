# wrong: prints 24 and 60 side by side
# fails: Prints the minutes
# says: should show 1440
print("Hours in a week:", 7 * 24)
print("Minutes in a day:", 24, 60)
print("Seconds in an hour:", 60 * 60)
