# right: an age with a decimal, a float
food = "soup"
age = 7.5
likes_rain = True
print(food, type(food))
print(age, type(age))
print(likes_rain, type(likes_rain))
