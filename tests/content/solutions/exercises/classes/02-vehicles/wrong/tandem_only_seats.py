# wrong: thinks Tandem's describe() replaces the whole sentence
# fails: Your prediction is exactly
# says: then adds
prediction = """Van has 4 wheels
BMX has 2 wheels
Duo and two seats
True False"""

class Vehicle:
    def __init__(self, name):
        self.name = name

    def wheels(self):
        return 4

    def describe(self):
        return self.name + " has " + str(self.wheels()) + " wheels"


class Bike(Vehicle):
    def wheels(self):
        return 2


class Tandem(Bike):
    def describe(self):
        return super().describe() + " and two seats"


for thing in [Vehicle("Van"), Bike("BMX"), Tandem("Duo")]:
    print(thing.describe())
print(isinstance(Tandem("T"), Vehicle), isinstance(Vehicle("V"), Bike))
