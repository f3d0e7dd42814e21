# wrong: deletes the last line
# fails: Keeps the lines
# says: the last That is all.
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters:", len("Kelvara teaches Python"))
