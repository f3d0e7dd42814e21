# right: an f-string
name = input("Name: ")
seat = input("Seat: ")
ticket = f"{name} - seat {seat}"
print(ticket)
print("Characters:", len(ticket))
