# wrong: the example's ticket whatever is typed
# fails: ticket holds
# says: expected 'Li Wei - seat 3'
name = input("Name: ")
seat = input("Seat: ")
ticket = "Ada - seat 12A"
print(ticket)
print("Characters:", len(ticket))
