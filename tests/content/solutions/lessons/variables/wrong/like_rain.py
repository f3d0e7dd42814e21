# wrong: like_rain for likes_rain
# fails: likes_rain holds
# says: meant to be likes_rain
food = "pizza"
age = 12
like_rain = False
print(food, type(food))
print(age, type(age))
print(like_rain, type(like_rain))
