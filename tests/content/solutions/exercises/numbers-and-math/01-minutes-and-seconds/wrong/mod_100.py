# wrong: takes a minute for 100 seconds
# fails: Prints the whole minutes
# says: Expected 2 minutes and 10 seconds
seconds = int(input("Seconds: "))
print(seconds // 100, "minutes and", seconds % 100, "seconds")
