# wrong: changes the balance but never prints it
# fails: Makes an account and prints its balance
# says: printed nothing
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
account.withdraw(30)
