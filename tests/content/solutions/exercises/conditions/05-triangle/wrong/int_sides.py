# wrong: int() refuses sides with decimals
# fails: Says not a triangle
# says: ValueError
a = int(input("Side 1: "))
b = int(input("Side 2: "))
c = int(input("Side 3: "))
if a >= b + c or b >= a + c or c >= a + b:
    print("not a triangle")
elif a == b and b == c:
    print("equilateral")
elif a == b or b == c or a == c:
    print("isosceles")
else:
    print("scalene")
