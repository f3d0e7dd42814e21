# right: joined with + and str()
food = "Tacos"
age = 15
likes_rain = True
print("My favorite food is " + food + " and its type is " + str(type(food)))
print("I am " + str(age) + " years old, type " + str(type(age)))
print("I like rain: " + str(likes_rain) + ", type " + str(type(likes_rain)))
