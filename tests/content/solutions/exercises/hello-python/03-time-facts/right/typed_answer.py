# right: the answer typed in, which is correct
print("Hours in a week:", 7 * 24)
print("Minutes in a day:", 1440)
print("Seconds in an hour:", 60 * 60)
