total = float(input("Bill total: "))
people = int(input("People: "))
tip = total * 0.1
...  # your code here
print(f"Each pays {share:.2f}")
