# wrong: deposit() changes a local variable, not self.balance
# fails: deposit(amount) adds
# says: changes a variable of its own
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        balance = self.balance + amount
    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 100)
account.deposit(50)
account.withdraw(30)
print(account.balance)
