# wrong: joins a number to text with +
# fails: the program
# says: TypeError
food = "pizza"
age = 12
likes_rain = False
print("Food: " + food, type(food))
print("Age: " + age, type(age))
print("Likes rain: " + likes_rain, type(likes_rain))
