# wrong: grades in small letters
# fails: Gives A
# says: a capital A, B or C
score = int(input("Score: "))
if score >= 90:
    print("a")
elif score >= 75:
    print("b")
elif score >= 50:
    print("c")
else:
    print("keep practicing")
