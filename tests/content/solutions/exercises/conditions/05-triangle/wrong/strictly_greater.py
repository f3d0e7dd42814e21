# wrong: > where >= belongs, so 1, 2, 3 counts as a triangle
# fails: Says not a triangle
# says: use >=
a = float(input("Side 1: "))
b = float(input("Side 2: "))
c = float(input("Side 3: "))
if a > b + c or b > a + c or c > a + b:
    print("not a triangle")
elif a == b and b == c:
    print("equilateral")
elif a == b or b == c or a == c:
    print("isosceles")
else:
    print("scalene")
