# Ask for a whole number and say whether it is even or odd.
