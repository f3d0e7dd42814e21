# right: the sides sorted, so the longest is the last
sides = []
for number in range(1, 4):
    sides.append(float(input(f"Side {number}: ")))
sides.sort()
small, middle, large = sides
if large >= small + middle:
    print("not a triangle")
elif small == large:
    print("equilateral")
elif small == middle or middle == large:
    print("isosceles")
else:
    print("scalene")
