# wrong: "yes" in place of True
# fails: likes_rain holds
# says: with True or False
food = "pizza"
age = 12
likes_rain = "yes"
print(food, type(food))
print(age, type(age))
print(likes_rain, type(likes_rain))
