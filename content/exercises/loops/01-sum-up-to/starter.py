# Ask for a whole number n and print the sum of 1 to n, worked out with a for loop.
