# right: the middle text in a variable
name = input("Name: ")
seat = input("Seat: ")
middle = " - seat "
ticket = name + middle + seat
print(ticket)
print("Characters:", len(ticket))
