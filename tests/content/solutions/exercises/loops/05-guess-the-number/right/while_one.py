# right: while 1: as older programs write it
n = 0
while 1:
    g = int(input("Guess: "))
    n += 1
    if g > 42:
        print("That is too high.")
    elif g < 42:
        print("That is too low.")
    else:
        print("Correct in", n)
        break
