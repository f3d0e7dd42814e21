# wrong: "Keep practicing" printed after every grade
# fails: Gives A
# says: put it under else
score = int(input("Score: "))
if score >= 90:
    print("A")
elif score >= 75:
    print("B")
elif score >= 50:
    print("C")
print("Keep practicing")
