# wrong: the variable named favorite
# fails: favourite holds
# says: spelt favourite
song = "Blue Sky"
plays = 42
rating = 4.5
favorite = True
print(song, type(song))
print(plays, type(plays))
print(rating, type(rating))
print(favorite, type(favorite))
