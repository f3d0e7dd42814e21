# right: each line starts with the variable's name
song = "Blue Sky"
plays = 42
rating = 4.5
favourite = True
print("song:", song, type(song))
print("plays:", plays, type(plays))
print("rating:", rating, type(rating))
print("favourite:", favourite, type(favourite))
