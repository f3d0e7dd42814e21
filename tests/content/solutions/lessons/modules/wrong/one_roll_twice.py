# wrong: rolls once and uses that roll for both dice
# fails: Rolls the dice
# says: one roll is used for both dice
import json
import random
roll = random.randint(1, 6)
print(roll, roll, roll + roll)
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump([roll, roll], file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file))
