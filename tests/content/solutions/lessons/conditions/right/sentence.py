# right: the grade inside a sentence, with an f-string
score = int(input("What was your test score? "))
if score >= 90:
    grade = "A"
elif score >= 75:
    grade = "B"
elif score >= 50:
    grade = "C"
else:
    grade = ""
if grade:
    print(f"Your grade is {grade}.")
else:
    print("Keep practicing, you will get there!")
