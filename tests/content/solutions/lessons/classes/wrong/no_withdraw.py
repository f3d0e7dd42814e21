# wrong: the class has no withdraw() method
# fails: withdraw(amount) takes
# says: no method withdraw()
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        self.balance += amount

account = BankAccount("Ada", 100)
account.deposit(50)
account.deposit(25)
print(account.balance)
