# right: 110 % of the total
total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
share = total * 1.1 / people
print(f"Each pays {share:.2f}")
