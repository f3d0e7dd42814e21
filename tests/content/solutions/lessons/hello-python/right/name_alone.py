# right: the name alone on the first line
print("Tomás")
print("I'd like to make my own games.")
