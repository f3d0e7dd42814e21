# right: asks whether it is a triangle, nested
a = float(input("a: "))
b = float(input("b: "))
c = float(input("c: "))
if a < b + c and b < a + c and c < a + b:
    if a == b and a == c:
        kind = "equilateral"
    elif a == b or a == c or b == c:
        kind = "isosceles"
    else:
        kind = "scalene"
else:
    kind = "not a triangle"
print("It is:", kind)
