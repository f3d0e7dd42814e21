# wrong: while guess != 42 where the exercise asks for while True: and break
# fails: Uses while True:
# says: has no while True:
guesses = 1
guess = int(input("Guess: "))
while guess != 42:
    if guess > 42:
        print("too high")
    else:
        print("too low")
    guess = int(input("Guess: "))
    guesses += 1
print("Correct after", guesses, "guesses")
