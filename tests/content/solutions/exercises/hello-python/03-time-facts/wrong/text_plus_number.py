# wrong: joins text and a number with +
# fails: the program
# says: TypeError
print("Hours in a week:", 7 * 24)
print("Minutes in a day: " + 24 * 60)
print("Seconds in an hour:", 60 * 60)
