# wrong: says Correct without the number of guesses
# fails: Stops at the right guess
# says: Expected Correct and 1
while True:
    guess = int(input("Guess: "))
    if guess == 42:
        print("Correct!")
        break
    elif guess > 42:
        print("too high")
    else:
        print("too low")
