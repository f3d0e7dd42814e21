# wrong: divides only the tip
# fails: share holds
# says: expected 27.50
total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
share = tip / people
print(f"Each pays {share:.2f}")
