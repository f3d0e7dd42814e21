# wrong: prints the types without the values
# fails: Prints each value
# says: The value of food
food = "pizza"
age = 12
likes_rain = False
print(type(food))
print(type(age))
print(type(likes_rain))
