# wrong: or where and belongs for three equal sides
# fails: Says isosceles
# says: needs and
a = float(input("Side 1: "))
b = float(input("Side 2: "))
c = float(input("Side 3: "))
if a >= b + c or b >= a + c or c >= a + b:
    print("not a triangle")
elif a == b or b == c:
    print("equilateral")
elif a == c:
    print("isosceles")
else:
    print("scalene")
