# right: takes off 60 seconds while there are 60 left
seconds = int(input("Seconds: "))
minutes = 0
left = seconds
while left >= 60:
    left -= 60
    minutes += 1
print(minutes, ":", left)
