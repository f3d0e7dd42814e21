# wrong: commas in place of +
# fails: ticket holds
# says: glue the texts together
name = input("Name: ")
seat = input("Seat: ")
ticket = name, " - seat ", seat
print(ticket)
print("Characters:", len(ticket))
