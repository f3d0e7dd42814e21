# right: f-strings
song = "Blue Sky"
plays = 42
rating = 4.5
favourite = True
print(f"{song} {type(song)}")
print(f"{plays} {type(plays)}")
print(f"{rating} {type(rating)}")
print(f"{favourite} {type(favourite)}")
