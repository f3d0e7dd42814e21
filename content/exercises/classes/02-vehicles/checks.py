# Predict the output: the learner writes between the quotes of `prediction` what the program below it
# prints, and the check compares it with what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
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
"""

PRINTS = """\
Van has 4 wheels
BMX has 2 wheels
Duo has 2 wheels and two seats
True False
"""

# Why the program prints the lines that are easy to predict otherwise (by line number, from 1).
WHY = {
    1: "A Vehicle's wheels() returns 4.",
    2: "Bike has no describe() of its own, so it uses Vehicle's; but self.wheels() asks the bike, whose own wheels() returns 2.",
    3: 'Tandem\'s describe() starts with Vehicle\'s describe() through super(), where self.wheels() is Bike\'s, 2, and then adds " and two seats".',
    4: 'A Tandem is a Bike, and a Bike is a Vehicle, so isinstance(Tandem("T"), Vehicle) is True; a plain Vehicle is not a Bike.',
}


@check("Your prediction is exactly what the program prints")
def predicted(program):
    check_prediction(program, PRINTS, WHY, given=PROGRAM)
