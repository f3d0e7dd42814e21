# right: subtracts the coins' worth after each
amount = int(input("Cents: "))
fifty = amount // 50
amount = amount - fifty * 50
twenty = amount // 20
amount = amount - twenty * 20
ten = amount // 10
amount = amount - ten * 10
five = amount // 5
amount = amount - five * 5
two = amount // 2
one = amount - two * 2
print("50c:", fifty)
print("20c:", twenty)
print("10c:", ten)
print("5c:", five)
print("2c:", two)
print("1c:", one)
