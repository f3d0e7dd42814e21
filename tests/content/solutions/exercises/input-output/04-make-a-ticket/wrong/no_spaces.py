# wrong: no spaces around the dash
# fails: ticket holds
# says: Look at the spaces
name = input("Name: ")
seat = input("Seat: ")
ticket = name + "-seat" + seat
print(ticket)
print("Characters:", len(ticket))
