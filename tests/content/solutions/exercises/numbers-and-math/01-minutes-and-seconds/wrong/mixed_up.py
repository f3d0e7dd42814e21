# wrong: % for the minutes and // for the seconds
# fails: Prints the whole minutes
# says: Expected 2 minutes and 10 seconds
seconds = int(input("Seconds: "))
print(seconds % 60, "minutes and", seconds // 60, "seconds")
