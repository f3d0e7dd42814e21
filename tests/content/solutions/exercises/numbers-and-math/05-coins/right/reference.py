# right: // and % for each coin
left = int(input("Cents: "))
print("50c:", left // 50)
left = left % 50
print("20c:", left // 20)
left = left % 20
print("10c:", left // 10)
left = left % 10
print("5c:", left // 5)
left = left % 5
print("2c:", left // 2)
left = left % 2
print("1c:", left)
