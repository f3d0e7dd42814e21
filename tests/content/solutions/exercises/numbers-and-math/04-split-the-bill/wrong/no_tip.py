# wrong: leaves out the tip
# fails: share holds
# says: The tip is missing
total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
share = total / people
print(f"Each pays {share:.2f}")
