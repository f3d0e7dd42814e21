# wrong: the number without Characters:
# fails: Prints Characters:
# says: Print the word Characters:
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print(len("Kelvara teaches Python"))
print("That is all.")
