# wrong: separate ifs, so several grades print
# fails: Gives A
# says: use elif
score = int(input("Score: "))
if score >= 90:
    print("A")
if score >= 75:
    print("B")
if score >= 50:
    print("C")
else:
    print("Keep practicing")
