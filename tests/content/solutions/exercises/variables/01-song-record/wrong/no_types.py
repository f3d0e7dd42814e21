# wrong: prints the values without their types
# fails: Prints each variable
# says: Print the type next to the value
song = "Blue Sky"
plays = 42
rating = 4.5
favourite = True
print(song)
print(plays)
print(rating)
print(favourite)
