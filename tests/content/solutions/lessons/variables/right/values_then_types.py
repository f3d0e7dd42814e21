# right: the values on one line, the types on the next
food = "apple pie"
age = 9
likes_rain = True
print(food, age, likes_rain)
print(type(food), type(age), type(likes_rain))
