# wrong: a longer name than the task's
# fails: food holds
# says: no variable called food
favorite_food = "pizza"
age = 12
likes_rain = False
print(favorite_food, type(favorite_food))
print(age, type(age))
print(likes_rain, type(likes_rain))
