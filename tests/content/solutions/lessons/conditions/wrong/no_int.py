# wrong: compares the text without int()
# fails: Gives A
# says: The score is still text
score = input("Score: ")
if score >= "90":
    print("A")
elif score >= "75":
    print("B")
elif score >= "50":
    print("C")
else:
    print("Keep practicing")
