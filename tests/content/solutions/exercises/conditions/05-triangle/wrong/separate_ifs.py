# wrong: separate ifs, so a triangle can get two words
# fails: Says equilateral
# says: says more than one kind
a = float(input("Side 1: "))
b = float(input("Side 2: "))
c = float(input("Side 3: "))
if a >= b + c or b >= a + c or c >= a + b:
    print("not a triangle")
if a == b and b == c:
    print("equilateral")
if a == b or b == c or a == c:
    print("isosceles")
if a != b and b != c and a != c:
    print("scalene")
