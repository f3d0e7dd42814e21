# right: in two steps
total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
with_tip = total + tip
share = with_tip / people
print(f"Each pays {share:.2f}")
