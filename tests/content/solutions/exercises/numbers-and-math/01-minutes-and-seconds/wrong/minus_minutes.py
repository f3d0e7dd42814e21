# wrong: subtracts the number of minutes, not their seconds
# fails: Prints the whole minutes
# says: what % 60 gives
seconds = int(input("Seconds: "))
minutes = seconds // 60
print(minutes, "minutes and", seconds - minutes, "seconds")
