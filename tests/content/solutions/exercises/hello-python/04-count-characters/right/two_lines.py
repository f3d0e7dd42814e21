# right: the text in a variable, characters in small letters
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
text = "Kelvara teaches Python"
print("characters:", len(text))
print("That is all.")
