# wrong: writes the list as text instead of saving it with json.dump()
# fails: Saves the two rolls
# says: without json.dump()
import random
rolls = [random.randint(1, 6), random.randint(1, 6)]
print(rolls, sum(rolls))
with open("dice.json", "w", encoding="utf-8") as file:
    file.write(str(rolls))
with open("dice.json", encoding="utf-8") as file:
    print(file.read())
