# right: joins the text and the number with + and str()
# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
print("Characters: " + str(len("Kelvara teaches Python")))
print("That is all.")
