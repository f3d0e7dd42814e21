# wrong: true with a small t
# fails: the program
# says: NameError
song = "Blue Sky"
plays = 42
rating = 4.5
favourite = true
print(song, type(song))
print(plays, type(plays))
print(rating, type(rating))
print(favourite, type(favourite))
