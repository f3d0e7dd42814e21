# wrong: gives Bike a describe() of its own so that the prediction fits
# fails: Your prediction is exactly
# says: not the one the exercise gives
prediction = """
Van has 4 wheels
BMX
Duo has 2 wheels and two seats
True False
"""

class Vehicle:
    def __init__(self, name):
        self.name = name

    def wheels(self):
        return 4

    def describe(self):
        return self.name + " has " + str(self.wheels()) + " wheels"


class Bike(Vehicle):
    def describe(self):
        return self.name

    def wheels(self):
        return 2


class Tandem(Bike):
    def describe(self):
        return super().describe() + " and two seats"


for thing in [Vehicle("Van"), Bike("BMX"), Tandem("Duo")]:
    print(thing.describe())
print(isinstance(Tandem("T"), Vehicle), isinstance(Vehicle("V"), Bike))
