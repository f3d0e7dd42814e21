# right: the hint's list of two rolls, printed with its total, saved and loaded back
import json
import random

rolls = [random.randint(1, 6), random.randint(1, 6)]
print(rolls, rolls[0] + rolls[1])
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file))
