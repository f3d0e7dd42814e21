# wrong: withdraw() adds the amount
# fails: withdraw(amount) takes
# says: adds the money instead of taking it away
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance += amount

account = BankAccount("Ada", 100)
account.deposit(50)
account.withdraw(30)
account.withdraw(10)
print(account.balance)
