# right: the type's name alone, with labels
food = "noodles"
age = 41
likes_rain = False
print("food:", food, "- type:", type(food).__name__)
print("age:", age, "- type:", type(age).__name__)
print("likes_rain:", likes_rain, "- type:", type(likes_rain).__name__)
