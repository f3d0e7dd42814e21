# wrong: / in place of //
# fails: Prints the whole minutes
# says: / gives a number with decimals
seconds = int(input("Seconds: "))
minutes = seconds / 60
rest = seconds % 60
print(seconds, "seconds is", minutes, "minutes and", rest, "seconds")
