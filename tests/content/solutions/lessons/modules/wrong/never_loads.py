# wrong: saves the rolls but never loads them back
# fails: Loads the rolls back
# says: json.load()
import json
import random
rolls = [random.randint(1, 6), random.randint(1, 6)]
print("Rolls:", rolls, "total:", sum(rolls))
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
print("Saved!")
