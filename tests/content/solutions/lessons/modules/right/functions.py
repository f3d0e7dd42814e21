# right: a function per job; the dice are numbered in the output
import json
import random


def roll_die():
    return random.randint(1, 6)


def save_rolls(rolls, name):
    with open(name, "w", encoding="utf-8") as file:
        json.dump(rolls, file)


def load_rolls(name):
    with open(name, encoding="utf-8") as file:
        return json.load(file)


dice = (roll_die(), roll_die())
print("Die 1:", dice[0])
print("Die 2:", dice[1])
print("Total:", dice[0] + dice[1])
save_rolls(dice, "dice.json")
print("Read back from the file:", load_rolls("dice.json"))
