# right: the exercise's comments deleted
prediction = """
Sunflower
Sun flower
Sun flower!
34 7
hahaha
first
"""
first = "Sun"
second = "flower"
print(first + second)
print(first, second)
print(first + " " + second + "!")
print("3" + "4", 3 + 4)
word = "ha"
print(word + word + word)
print("first")
