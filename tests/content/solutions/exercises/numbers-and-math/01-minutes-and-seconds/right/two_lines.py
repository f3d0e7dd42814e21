# right: two lines, and the rest worked out by subtracting
seconds = int(input("Seconds: "))
minutes = seconds // 60
print("Minutes:", minutes)
print("Seconds:", seconds - minutes * 60)
