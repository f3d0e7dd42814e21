# The secret number is 42: ask for guesses until the right one, saying too high or too low.
