# wrong: prints the type of song on every line
# fails: Prints each variable
# says: with its type, int
song = "Blue Sky"
plays = 42
rating = 4.5
favourite = True
print(song, type(song))
print(plays, type(song))
print(rating, type(song))
print(favourite, type(song))
