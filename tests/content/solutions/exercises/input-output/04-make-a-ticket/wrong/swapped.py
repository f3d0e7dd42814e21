# wrong: the seat first
# fails: ticket holds
# says: The name comes first
name = input("Name: ")
seat = input("Seat: ")
ticket = seat + " - seat " + name
print(ticket)
print("Characters:", len(ticket))
