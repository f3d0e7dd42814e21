# wrong: no break, so it goes on asking
# fails: Stops at the right guess
# says: asked again after the right guess
guesses = 0
while True:
    guess = int(input("Guess: "))
    guesses += 1
    if guess == 42:
        print("Correct after", guesses, "guesses")
    elif guess > 42:
        print("too high")
    else:
        print("too low")
