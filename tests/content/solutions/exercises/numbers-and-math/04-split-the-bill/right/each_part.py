# right: the total's share and the tip's share
total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
share = total / people + tip / people
print(f"Each pays {share:.2f}")
