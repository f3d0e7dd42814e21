# right: a method prints the account; deposits in a loop
class BankAccount:
    def __init__(self, owner, balance):
        self.owner, self.balance = owner, balance
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance -= amount
    def show(self):
        print(self.owner, "has", self.balance)

acc = BankAccount("Sam", 0)
for amount in (10, 20, 30):
    acc.deposit(amount)
acc.withdraw(15)
acc.show()
