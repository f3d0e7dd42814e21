# right: int() of the division drops the decimals
seconds = int(input("Seconds: "))
minutes = int(seconds / 60)
print("That is " + str(minutes) + " minutes and " + str(seconds % 60) + " seconds.")
