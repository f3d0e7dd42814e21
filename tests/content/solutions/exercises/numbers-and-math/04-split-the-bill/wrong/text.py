# wrong: share made a text
# fails: the program
# says: ValueError
total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
share = str((total + tip) / people)
print(f"Each pays {share:.2f}")
