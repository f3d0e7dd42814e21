# right: compares halving with and without rounding down
number = int(input("Number: "))
if number // 2 * 2 == number:
    print("Even!")
else:
    print("Odd!")
