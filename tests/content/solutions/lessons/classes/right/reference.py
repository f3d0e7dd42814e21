# right: the hint's class, a deposit and a withdrawal, then the balance printed
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance

    def deposit(self, amount):
        self.balance += amount

    def withdraw(self, amount):
        self.balance -= amount


account = BankAccount("Ada", 100)
account.deposit(50)
account.withdraw(20)
print(account.balance)
