# wrong: deposit() replaces the balance with the amount
# fails: deposit(amount) adds
# says: in place of the balance
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        self.balance = amount
    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 0)
account.deposit(50)
account.withdraw(30)
print(account.balance)
