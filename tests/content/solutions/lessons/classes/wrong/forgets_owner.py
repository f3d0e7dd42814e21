# wrong: __init__ keeps the balance but drops the owner
# fails: BankAccount(owner, balance) keeps
# says: self.owner = owner
class BankAccount:
    def __init__(self, owner, balance):
        self.balance = balance
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 100)
account.deposit(50)
account.withdraw(30)
print(account.balance)
