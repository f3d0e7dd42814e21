# right: sep= puts the colon in
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters", len("Kelvara teaches Python"), sep=": ")
print("That is all.")
