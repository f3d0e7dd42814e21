# wrong: the text without its spaces
# fails: Prints Characters:
# says: The spaces count too
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters:", len("KelvarateachesPython"))
print("That is all.")
