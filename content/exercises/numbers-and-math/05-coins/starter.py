# Ask for an amount in cents and print how many of each coin make it, the largest first.
