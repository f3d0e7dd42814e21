# wrong: True in quotes
# fails: favourite holds
# says: The quotes make 'True' a text
song = "Blue Sky"
plays = 42
rating = 4.5
favourite = "True"
print(song, type(song))
print(plays, type(plays))
print(rating, type(rating))
print(favourite, type(favourite))
