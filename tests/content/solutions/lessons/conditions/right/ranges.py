# right: separate ifs with ranges that do not overlap, float()
score = float(input("Score? "))
if 90 <= score <= 100:
    print("Grade: A")
if 75 <= score and score < 90:
    print("Grade: B")
if score >= 50 and score < 75:
    print("Grade: C")
if score < 50:
    print("Keep practicing")
