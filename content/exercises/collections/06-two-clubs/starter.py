# Ask for the chess club's members, then the drama club's, and print Both:, Only chess: and In all:.
