# right: the hint's line
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters:", len("Kelvara teaches Python"))
print("That is all.")
