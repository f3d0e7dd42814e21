# right: the lowest grade first with <, a grade variable
score = int(input("Enter your test score (0-100): "))
if score < 50:
    grade = "Keep practicing!"
elif score < 75:
    grade = "C"
elif score < 90:
    grade = "B"
else:
    grade = "A"
print("Result:", grade)
