# wrong: ticket holds what print() gives back
# fails: the program
# says: TypeError
name = input("Name: ")
seat = input("Seat: ")
ticket = print(name + " - seat " + seat)
print(ticket)
print("Characters:", len(ticket))
