# wrong: the example, with its own names
# fails: food holds
# says: no variable called food
name = "Nora"
age = 12
height = 1.52
likes_python = True
print(name, age, height, likes_python)
print(type(age))
