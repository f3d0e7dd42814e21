# wrong: leaves out the word seat
# fails: ticket holds
# says: expected 'Ada - seat 12A'
name = input("Name: ")
seat = input("Seat: ")
ticket = name + " - " + seat
print(ticket)
print("Characters:", len(ticket))
