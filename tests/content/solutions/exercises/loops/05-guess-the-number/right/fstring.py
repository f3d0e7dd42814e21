# right: asks about too low first, an f-string at the end
tries = 0
while True:
    tries = tries + 1
    guess = int(input("Guess: "))
    if guess < 42:
        print("Too low!")
    elif guess > 42:
        print("Too high!")
    else:
        print(f"Correct! You needed {tries} guesses.")
        break
