# wrong: random.randint(1, 5) never rolls a 6
# fails: Rolls the dice
# says: never rolls a 6
import json
import random
rolls = [random.randint(1, 5), random.randint(1, 5)]
print(rolls, sum(rolls))
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file))
