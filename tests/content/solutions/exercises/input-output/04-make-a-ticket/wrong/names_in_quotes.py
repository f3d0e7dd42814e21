# wrong: the variables inside the quotes
# fails: ticket holds
# says: outside the quotes
name = input("Name: ")
seat = input("Seat: ")
ticket = "name - seat seat"
print(ticket)
print("Characters:", len(ticket))
