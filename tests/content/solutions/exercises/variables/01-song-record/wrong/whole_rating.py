# wrong: a whole number for the rating
# fails: rating holds
# says: a decimal number (float)
song = "Blue Sky"
plays = 42
rating = 4
favourite = True
print(song, type(song))
print(plays, type(plays))
print(rating, type(rating))
print(favourite, type(favourite))
