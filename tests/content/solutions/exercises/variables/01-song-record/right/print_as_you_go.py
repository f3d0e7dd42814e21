# right: each variable printed as soon as it is made
song = "Blue Sky"
print(song, type(song))
plays = 42
print(plays, type(plays))
rating = 4.5
print(rating, type(rating))
favourite = True
print(favourite, type(favourite))
