# right: one print for each variable, with type()
food = "pizza"
age = 12
likes_rain = False
print(food, type(food))
print(age, type(age))
print(likes_rain, type(likes_rain))
