# wrong: 4,5 with a comma
# fails: rating holds
# says: with a point, not a comma
song = "Blue Sky"
plays = 42
rating = 4,5
favourite = True
print(song, type(song))
print(plays, type(plays))
print(rating, type(rating))
print(favourite, type(favourite))
