# right: compares the longest side with the other two
a = float(input("First side: "))
b = float(input("Second side: "))
c = float(input("Third side: "))
longest = max(a, b, c)
if longest >= a + b + c - longest:
    print("That is not a triangle.")
elif a == b == c:
    print("Equilateral triangle")
elif a != b and b != c and a != c:
    print("Scalene triangle")
else:
    print("Isosceles triangle")
