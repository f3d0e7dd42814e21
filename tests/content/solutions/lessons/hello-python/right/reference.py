# right: two prints in place of the example's
# My first Python program
print("My name is Ada.")
print("I want to learn Python because I like puzzles.")
