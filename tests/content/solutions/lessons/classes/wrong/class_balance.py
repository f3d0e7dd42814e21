# wrong: one balance for the whole class, shared by every account
# fails: Each account keeps its own balance
# says: belongs to the class
class BankAccount:
    balance = 0
    def __init__(self, owner, balance):
        self.owner = owner
        BankAccount.balance = balance
    def deposit(self, amount):
        BankAccount.balance += amount
    def withdraw(self, amount):
        BankAccount.balance -= amount

account = BankAccount("Ada", 100)
account.deposit(50)
account.withdraw(30)
print(account.balance)
