# right: counts the pairs of equal sides
a = float(input("Side 1: "))
b = float(input("Side 2: "))
c = float(input("Side 3: "))
pairs = 0
if a == b:
    pairs += 1
if b == c:
    pairs += 1
if a == c:
    pairs += 1
if a + b <= c or a + c <= b or b + c <= a:
    print("not a triangle")
elif pairs == 3:
    print("equilateral")
elif pairs == 1:
    print("isosceles")
else:
    print("scalene")
