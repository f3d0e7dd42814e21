# wrong: the line that prints the count deleted
# fails: Prints the ticket
# says: Keep the two print() lines
name = input("Name: ")
seat = input("Seat: ")
ticket = name + " - seat " + seat
print(ticket)
