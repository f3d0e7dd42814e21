# wrong: 42 in quotes
# fails: plays holds
# says: The quotes make '42' a text
song = "Blue Sky"
plays = "42"
rating = 4.5
favourite = True
print(song, type(song))
print(plays, type(plays))
print(rating, type(rating))
print(favourite, type(favourite))
