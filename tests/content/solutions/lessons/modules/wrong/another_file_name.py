# wrong: saves to rolls.json, not dice.json
# fails: Saves the two rolls
# says: dice.json
import json
import random
rolls = [random.randint(1, 6), random.randint(1, 6)]
print(rolls, sum(rolls))
with open("rolls.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("rolls.json", encoding="utf-8") as file:
    print(json.load(file))
