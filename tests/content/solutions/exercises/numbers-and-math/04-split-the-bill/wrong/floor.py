# wrong: // drops the decimals
# fails: share holds
# says: // drops the decimals
total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
share = (total + tip) // people
print(f"Each pays {share:.2f}")
