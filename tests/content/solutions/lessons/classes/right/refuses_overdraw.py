# right: a default balance, methods that return the new balance, and a refused withdrawal
class BankAccount:
    def __init__(self, owner, balance=0):
        self.owner = owner
        self.balance = balance

    def deposit(self, amount):
        self.balance = self.balance + amount
        return self.balance

    def withdraw(self, amount):
        if amount > self.balance:
            print("Not enough money!")
        else:
            self.balance = self.balance - amount
        return self.balance


mine = BankAccount("Lin", 10.5)
mine.deposit(4.5)
mine.withdraw(100)
print(f"{mine.owner} has {mine.balance}")
