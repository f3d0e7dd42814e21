# right: a friendly message for each grade
print("Grades: A for 90 or more, B for 75 or more, C for 50 or more.")
points = int(input("How many points did you get? "))
if points >= 90:
    print("Great job, you got an A!")
elif points >= 75:
    print("A grade of B. Well done.")
elif points >= 50:
    print("You passed with a C.")
else:
    print("Keep practicing - you can do it!")
