# wrong: an extra space at the end of the text
# fails: Prints Characters:
# says: extra space
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters:", len("Kelvara teaches Python "))
print("That is all.")
