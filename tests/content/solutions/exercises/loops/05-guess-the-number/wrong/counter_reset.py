# wrong: the counter set to 0 inside the loop
# fails: Stops at the right guess
# says: Expected Correct and 3
while True:
    guesses = 0
    guess = int(input("Guess: "))
    guesses += 1
    if guess == 42:
        print("Correct after", guesses, "guesses")
        break
    elif guess > 42:
        print("too high")
    else:
        print("too low")
