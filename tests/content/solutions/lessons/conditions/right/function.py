# right: a function that returns the grade
def grade(score):
    if score >= 90:
        return "A"
    if score >= 75:
        return "B"
    if score >= 50:
        return "C"
    return "Keep practicing"


print(grade(int(input("Test score from 0 to 100: "))))
