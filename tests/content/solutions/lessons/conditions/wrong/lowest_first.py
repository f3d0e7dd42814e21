# wrong: the lowest grade first with >=
# fails: Gives A
# says: Check the highest grade first
score = int(input("Score: "))
if score >= 50:
    print("C")
elif score >= 75:
    print("B")
elif score >= 90:
    print("A")
else:
    print("Keep practicing")
