# wrong: prints the rolls but not their total
# fails: Prints both rolls and their total
# says: total
import json
import random
rolls = [random.randint(1, 6), random.randint(1, 6)]
print(rolls)
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file))
