# wrong: Seat with a capital
# fails: ticket holds
# says: in small letters
name = input("Name: ")
seat = input("Seat: ")
ticket = name + " - Seat " + seat
print(ticket)
print("Characters:", len(ticket))
