# A program about the text "Kelvara teaches Python".
print("Kelvara teaches Python")
...  # your code here
print("That is all.")
