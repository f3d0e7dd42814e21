# right: the types' names, and single quotes
song = 'Blue Sky'
plays = 42
rating = 4.5
favourite = True
print(song, "is a", type(song).__name__)
print(plays, "is an", type(plays).__name__)
print(rating, "is a", type(rating).__name__)
print(favourite, "is a", type(favourite).__name__)
