# right: keeps a history of changes too, and prints the account with __str__ after each change
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
        self.history = []

    def deposit(self, amount):
        self.balance += amount
        self.history.append(("deposit", amount))

    def withdraw(self, amount):
        self.balance -= amount
        self.history.append(("withdraw", amount))

    def __str__(self):
        return "%s: %.2f euros" % (self.owner, self.balance)


savings = BankAccount("Grace", 250)
print(savings)
savings.deposit(99.99)
print(savings)
savings.withdraw(49.99)
print(savings)
print(len(savings.history), "changes")
