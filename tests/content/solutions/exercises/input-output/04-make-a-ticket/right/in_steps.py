# right: built in steps
name = input("Name: ")
seat = input("Seat: ")
ticket = name
ticket = ticket + " - seat "
ticket = ticket + seat
print(ticket)
print("Characters:", len(ticket))
