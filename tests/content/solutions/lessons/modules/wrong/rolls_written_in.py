# wrong: the rolls are written in, not rolled
# fails: Rolls the dice
# says: written in
import json
rolls = [3, 5]
print(rolls, 8)
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file))
