# wrong: divides by 3600
# fails: Prints the whole minutes
# says: Expected 2 minutes
seconds = int(input("Seconds: "))
print(seconds // 3600, "minutes and", seconds % 3600, "seconds")
