# wrong: or in place of and, so every score below 90 gets a B
# fails: Gives C
# says: It gives B; expected C
score = int(input("Score: "))
if score >= 90:
    print("A")
elif score >= 75 or score < 90:
    print("B")
elif score >= 50:
    print("C")
else:
    print("Keep practicing")
