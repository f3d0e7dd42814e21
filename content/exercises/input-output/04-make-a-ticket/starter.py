name = input("Name: ")
seat = input("Seat: ")
...  # your code here
print(ticket)
print("Characters:", len(ticket))
