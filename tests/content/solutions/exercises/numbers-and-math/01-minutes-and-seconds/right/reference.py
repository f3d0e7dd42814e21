# right: // and %
seconds = int(input("Seconds: "))
minutes = seconds // 60
rest = seconds % 60
print(seconds, "seconds is", minutes, "minutes and", rest, "seconds")
