# wrong: the seconds first
# fails: Prints the whole minutes
# says: The minutes come first
seconds = int(input("Seconds: "))
print(seconds % 60, "seconds and", seconds // 60, "minutes")
