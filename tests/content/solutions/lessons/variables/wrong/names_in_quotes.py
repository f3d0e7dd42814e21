# wrong: the variables' names in quotes, not their values
# fails: Prints each value
# says: without quotes to show its value
food = "pizza"
age = 12
likes_rain = False
print("food", type(food))
print("age", type(age))
print("likes_rain", type(likes_rain))
