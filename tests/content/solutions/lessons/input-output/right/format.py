# right: str.format
color = input("Favorite color? ")
print("Your favorite color is {}. Nice!".format(color))
