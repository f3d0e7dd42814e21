# wrong: thinks 3 + 4 glues
# fails: Your prediction
# says: adds two numbers
prediction = """
Sunflower
Sun flower
Sun flower!
34 34
hahaha
first
"""
# Write between the quotes above exactly what the program below prints, one line for each line it
# prints. Then run it and compare.

first = "Sun"
second = "flower"
print(first + second)
print(first, second)
print(first + " " + second + "!")
print("3" + "4", 3 + 4)
word = "ha"
print(word + word + word)
print("first")
