# Make the variables song, plays, rating and favourite, then print each with its type.
