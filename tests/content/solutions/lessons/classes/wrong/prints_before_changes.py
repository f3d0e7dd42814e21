# wrong: prints the balance before the changes
# fails: Makes an account and prints its balance
# says: is not in it
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 100)
print("Balance:", account.balance)
account.deposit(50)
account.withdraw(30)
