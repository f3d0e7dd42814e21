# right: a loop over the three values
food = "rice and beans"
age = 27
likes_rain = False
for value in (food, age, likes_rain):
    print(value, "is a", type(value))
