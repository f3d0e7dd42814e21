# wrong: True in quotes, so text
# fails: likes_rain holds
# says: without quotes
food = "pizza"
age = 12
likes_rain = "True"
print(food, type(food))
print(age, type(age))
print(likes_rain, type(likes_rain))
