# wrong: other words for the lowest grade
# fails: Says "Keep practicing"
# says: Expected the grade "Keep practicing"
score = int(input("Score: "))
if score >= 90:
    print("A")
elif score >= 75:
    print("B")
elif score >= 50:
    print("C")
else:
    print("Try again")
