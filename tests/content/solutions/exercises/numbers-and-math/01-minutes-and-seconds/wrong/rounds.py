# wrong: rounds the minutes
# fails: Prints the whole minutes
# says: round() can round up
seconds = int(input("Seconds: "))
minutes = round(seconds / 60)
print(minutes, "minutes and", seconds % 60, "seconds")
