# wrong: every account starts at 0, whatever balance it is given
# fails: BankAccount(owner, balance) keeps
# says: ignores the balance it is given
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = 0
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 100)
account.deposit(50)
account.withdraw(30)
print(account.balance)
