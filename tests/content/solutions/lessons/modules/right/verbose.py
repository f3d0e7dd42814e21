# right: a beginner's long version, with a module alias and the loaded rolls compared
import random as r
import json

print("Rolling two dice...")
a = r.randint(1, 6)
print("The first die shows", a)
b = r.randint(1, 6)
print("The second die shows", b)
total = a + b
print("Together that makes", total)

data = [a, b]
file = open("dice.json", "w", encoding="utf-8")
json.dump(data, file)
file.close()

file = open("dice.json", encoding="utf-8")
back = json.load(file)
file.close()
if back == data:
    print("The rolls were saved and loaded again:", back[0], back[1])
