# wrong: the text without quotes
# fails: the program
# says: SyntaxError
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters:", len(Kelvara teaches Python))
print("That is all.")
