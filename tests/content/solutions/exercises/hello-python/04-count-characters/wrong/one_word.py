# wrong: counts only the first word
# fails: Prints Characters:
# says: counts only Kelvara
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters:", len("Kelvara"))
print("That is all.")
