# wrong: the bug is still there
# fails: A discount ticket takes the discount off every ticket
# says: The discount comes off one ticket only
class Ticket:
    def __init__(self, event, price):
        self.event = event
        self.price = price

    def cost(self, count):
        return self.price * count

    def describe(self, count):
        return str(count) + " x " + self.event + ": " + str(self.cost(count))


# A ticket with a discount in percent on every ticket: 25 takes a quarter off each one.
class DiscountTicket(Ticket):
    def __init__(self, event, price, discount):
        super().__init__(event, price)
        self.discount = discount

    def cost(self, count):
        return super().cost(count) - self.price * self.discount / 100


print(Ticket("Concert", 40).describe(2))
print(DiscountTicket("Concert", 40, 25).describe(1))
print(DiscountTicket("Concert", 40, 25).describe(4))
