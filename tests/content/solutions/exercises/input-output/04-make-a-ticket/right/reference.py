# right: the hint's line
name = input("Name: ")
seat = input("Seat: ")
ticket = name + " - seat " + seat
print(ticket)
print("Characters:", len(ticket))
