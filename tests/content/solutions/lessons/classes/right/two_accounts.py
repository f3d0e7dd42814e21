# right: two accounts and a transfer between them, printed with concatenation
class BankAccount:

    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance

    def deposit(self, amount):
        if amount > 0:
            self.balance += amount

    def withdraw(self, amount):
        if 0 < amount <= self.balance:
            self.balance -= amount


ada = BankAccount("Ada", 300)
bob = BankAccount("Bob", 50)
ada.withdraw(120)
bob.deposit(120)
print("Ada: " + str(ada.balance))
print("Bob: " + str(bob.balance))
