# wrong: else gives C, so there is no "Keep practicing"
# fails: Says "Keep practicing"
# says: need a branch of their own
score = int(input("Score: "))
if score >= 90:
    print("A")
elif score >= 75:
    print("B")
else:
    print("C")
