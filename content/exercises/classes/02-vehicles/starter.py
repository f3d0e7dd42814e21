prediction = """
"""
# Write between the quotes above exactly what the program below prints, one line for each line it prints.
# Then run it and compare.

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
