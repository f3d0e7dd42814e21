# wrong: 70 in place of 75 for a B
# fails: Gives C
# says: 74 is below 75
score = int(input("Score: "))
if score >= 90:
    print("A")
elif score >= 70:
    print("B")
elif score >= 50:
    print("C")
else:
    print("Keep practicing")
