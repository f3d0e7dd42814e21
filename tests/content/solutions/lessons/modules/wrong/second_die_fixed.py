# wrong: only the first die is rolled; the second is always 6
# fails: Rolls the dice
# says: second die always showed 6
import json
import random
first = random.randint(1, 6)
second = 6
print(first, second, first + second)
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump([first, second], file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file))
