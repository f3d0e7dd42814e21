# wrong: >= for too high, so 42 is never right
# fails: Stops at the right guess
# says: asked again after the right guess
guesses = 0
while True:
    guess = int(input("Guess: "))
    guesses += 1
    if guess >= 42:
        print("too high")
    elif guess < 42:
        print("too low")
    else:
        print("Correct after", guesses, "guesses")
        break
