# Ask for a sentence, then print how many different words it has and those words, one a line,
# in alphabetical order.
