# wrong: prints the values but not their types
# fails: Prints each value
# says: The type of food
food = "pizza"
age = 12
likes_rain = False
print(food, age, likes_rain)
