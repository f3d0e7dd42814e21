# wrong: counts by hand
# fails: Lets len() count them
# says: has no len()
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters: 22")
print("That is all.")
