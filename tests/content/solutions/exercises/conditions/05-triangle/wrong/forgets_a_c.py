# wrong: forgets that the first and the last side can be the equal pair
# fails: Says isosceles
# says: ask a == c too
a = float(input("Side 1: "))
b = float(input("Side 2: "))
c = float(input("Side 3: "))
if a >= b + c or b >= a + c or c >= a + b:
    print("not a triangle")
elif a == b and b == c:
    print("equilateral")
elif a == b or b == c:
    print("isosceles")
else:
    print("scalene")
