# wrong: makes an account and prints it, but never deposits or withdraws
# fails: Makes an account and prints its balance
# says: never calls deposit() or withdraw()
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 100)
print(account.owner, account.balance)
