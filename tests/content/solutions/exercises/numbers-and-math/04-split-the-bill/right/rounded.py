# right: rounded to two decimals
total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
share = round((total + tip) / people, 2)
print(f"Each pays {share:.2f}")
