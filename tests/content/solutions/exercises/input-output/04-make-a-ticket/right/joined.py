# right: join() with the middle text
name = input("Name: ")
seat = input("Seat: ")
ticket = " - seat ".join([name, seat])
print(ticket)
print("Characters:", len(ticket))
