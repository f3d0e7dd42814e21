# right: divmod() and an f-string
total = int(input("How many seconds? "))
m, s = divmod(total, 60)
print(f"{m} min {s} s")
