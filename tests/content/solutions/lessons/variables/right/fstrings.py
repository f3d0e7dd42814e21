# right: f-strings
food = "sushi"
age = 30
likes_rain = True
print(f"{food} {type(food)}")
print(f"{age} {type(age)}")
print(f"{likes_rain} {type(likes_rain)}")
