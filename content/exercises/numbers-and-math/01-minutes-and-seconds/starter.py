# Ask for a number of seconds and print how many minutes and seconds that is.
