# right: the grade on its own, then again in a sentence
score = int(input("Score (0-100): "))
if score >= 90:
    grade = "A"
elif score >= 75:
    grade = "B"
elif score >= 50:
    grade = "C"
else:
    grade = "Keep practicing"
print(grade)
print("That was a score of", score, "- result:", grade)
