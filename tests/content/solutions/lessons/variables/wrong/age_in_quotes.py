# wrong: the age in quotes, so text
# fails: age holds
# says: without quotes
food = "pizza"
age = "12"
likes_rain = False
print(food, type(food))
print(age, type(age))
print(likes_rain, type(likes_rain))
