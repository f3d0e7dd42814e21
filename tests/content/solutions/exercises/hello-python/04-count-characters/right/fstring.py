# right: an f-string
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print(f"Characters: {len('Kelvara teaches Python')}")
print("That is all.")
