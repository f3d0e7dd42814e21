# wrong: the song's name in small letters
# fails: song holds
# says: capital B and S
song = "blue sky"
plays = 42
rating = 4.5
favourite = True
print(song, type(song))
print(plays, type(plays))
print(rating, type(rating))
print(favourite, type(favourite))
