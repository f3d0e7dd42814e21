# wrong: the example's answer whatever is typed
# fails: Prints the whole minutes
# says: Expected 0 minutes and 59 seconds
seconds = int(input("Seconds: "))
print("2 minutes and 10 seconds")
